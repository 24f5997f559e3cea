// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/field.h"

#include <string>
#include <vector>

namespace tumsvaldis {

// An offer value before the first roll of a game; offers are always positive.
inline constexpr int kNoOffer = 0;
// The rank before game start sets the first one; ranks run 1..10.
inline constexpr int kNoLevel = 0;
// No crime option is selected before game start selects the first one.
inline constexpr int kNoSelection = -1;

// The record of one game, with the values of a freshly loaded main window.
struct CareerState {
    Field<std::string> Vards {"<Vards>"};
    Field<std::string> Vecums {"<Vecums>"};
    Field<std::string> Klicka {"<Klicka>"};
    Field<int> Level {kNoLevel};
    // The offer roll's own copy of the level: a change of it rolls a new offer.
    Field<int> RollLevel {kNoLevel};
    Field<std::string> Statuss {"<Statuss>"};
    // The rank's catalogue block: entry 0 the rank title, entries 1..7 the crime names.
    Field<std::vector<std::string>> Crimes {{}};
    // Index 0..6 of the selected crime option.
    Field<int> Selected {kNoSelection};
    Field<int> Diena {0};
    Field<int> Reitings {0};
    Field<int> Navars {0};
    Field<int> Risk {kNoOffer};
    Field<int> Reit {kNoOffer};
    Field<int> Nav {kNoOffer};
    Field<std::string> Boss {"<boss>"};
    Field<std::string> Punkti {"<punkti>"};
    Field<std::string> Datums {"<Datums>"};
};

} // namespace tumsvaldis
