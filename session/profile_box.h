// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace tumsvaldis {

// The three boxes of the profile form, in the order the form takes them.
enum class ProfileBox { Name, Age, Nick };

inline constexpr std::array kProfileBoxes {ProfileBox::Name, ProfileBox::Age, ProfileBox::Nick};

inline constexpr std::size_t kNameLength = 10;
inline constexpr std::size_t kAgeLength = 3;
inline constexpr std::size_t kNickLength = 10;

// How much a box holds, counted as the windows' text boxes count: in UTF-16 units.
constexpr std::size_t BoxLength(ProfileBox box)
{
    switch (box) {
    case ProfileBox::Name:
        return kNameLength;
    case ProfileBox::Age:
        return kAgeLength;
    case ProfileBox::Nick:
        return kNickLength;
    }
    return 0;
}

} // namespace tumsvaldis
