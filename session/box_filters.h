// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/profile_box.h"

#include <string>
#include <string_view>

namespace tumsvaldis {

// The age box's text rewritten as the standard text of the number it holds by the locale's rules
// (05 -> 5, +7 -> 7, 1e2 -> 100, "7." -> 7), or the empty text when it holds no number.
std::string StandardAgeText(std::string_view text, std::string_view decimalSeparator);

// The text without control characters. A line break pasted into a name would otherwise split the
// profile or leader file line it is saved in, and the record would read back wrong.
std::string WithoutControlCharacters(std::string_view text);

// A name box's text split into what the game's files can hold and the letters they can't: the
// files are in Windows-1257, and a letter outside it would be saved as "?".
struct StorableSplit {
    std::string kept;
    // Each refused letter once, in the order met.
    std::string refused;
};
StorableSplit SplitStorable(std::string_view text);

// What a name box tells the player when it refuses letters.
std::string RefusalNote(std::string_view refused);

// What a box keeps of a text put into it whole, as a paste into the empty box: the text cut to the
// box's length, then filtered as the box filters each change of its text (the age to its standard
// text, which is cut and filtered again; a name to what the files can hold), with the letters a
// name box refused.
StorableSplit PutIntoBox(ProfileBox box, std::string_view text, std::string_view decimalSeparator);

} // namespace tumsvaldis
