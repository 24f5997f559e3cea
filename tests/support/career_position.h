// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/career.h"

namespace tumsvaldis {

// Puts a game into a position without playing up to it: the record's fields set directly, each
// setter running its rules as in play.
struct CareerPosition {
    static CareerState& Of(Career& career) { return career.state_; }
};

} // namespace tumsvaldis
