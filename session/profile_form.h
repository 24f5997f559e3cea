// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/profile_file.h"
#include "session/profile_box.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

// "&Gatavs" may be pressed: every box holds something.
bool IsFilledIn(const Profile& profile);

// The label the form puts before the box.
std::string BoxLabel(ProfileBox box);

// The profile form as a front end that asks one box at a time keeps it: the boxes filled from the
// last profile, then each answered in turn. An answer goes into its box as the dialog's box takes
// a pasted text; an empty answer, or one the box makes nothing of, leaves the box's text as it
// was, the one offered.
class ProfileForm {
public:
    // The lines of the profile file fill the boxes in order, as the dialog's load does.
    ProfileForm(const std::vector<std::string>& fileLines, std::string decimalSeparator);

    const std::string& Text(ProfileBox box) const;

    enum class Outcome {
        Taken,
        // The age box made nothing of the answer: it was no number.
        NotANumber,
        // A name box made nothing of the answer: each of its letters was one the files cannot hold.
        NotStorable,
        // The box is empty and the answer left it so.
        Empty,
    };
    struct Answer {
        Outcome outcome = Outcome::Empty;
        // The letters the box refused, each once; see RefusalNote.
        std::string refused;

        bool operator==(const Answer&) const = default;
    };
    // Spaces around the answer do not count.
    Answer Enter(ProfileBox box, std::string_view answer);

    bool Ready() const;
    Profile Filled() const;

private:
    std::string& Box(ProfileBox box);

    std::array<std::string, kProfileBoxes.size()> texts_;
    std::string decimalSeparator_;
};

} // namespace tumsvaldis
