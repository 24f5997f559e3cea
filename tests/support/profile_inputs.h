// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/profile_box.h"

#include <array>
#include <string>

namespace tumsvaldis::testing {

// A text a player types or pastes whole into an empty box of the profile form, and what the box
// keeps of it. Every front end must come to the same: the dialog's boxes and the terminal's
// answers follow one set of rules.
struct ProfileInput {
    const char* name;
    ProfileBox box;
    std::string text;
    std::string kept;
};

inline const std::array<ProfileInput, 15> kProfileInputs {{
    {"AgePlusSign", ProfileBox::Age, "+7", "7"},
    {"AgeDigitsThenALetter", ProfileBox::Age, "25x", ""},
    {"AgeLeadingZero", ProfileBox::Age, "05", "5"},
    {"AgeExponent", ProfileBox::Age, "1e2", "100"},
    // 1000000000 does not fit the box, and what does is its first three digits.
    {"AgeExponentTooLargeForTheBox", ProfileBox::Age, "1e9", "100"},
    {"AgeSpacesAround", ProfileBox::Age, " 12 ", "12"},
    {"AgeSignAlone", ProfileBox::Age, "-", ""},
    {"AgeEmpty", ProfileBox::Age, "", ""},
    {"AgeTooLong", ProfileBox::Age, "1234", "123"},
    {"NameOutsideWindows1257", ProfileBox::Name, "Жора", ""},
    {"NameWithALetterOutsideWindows1257", ProfileBox::Name, "Zibens😀", "Zibens"},
    {"NameTooLong", ProfileBox::Name, "Ābolkrūmiņš", "Ābolkrūmiņ"},
    {"NameWithAPastedLineBreak", ProfileBox::Name, "Jā\rnis", "Jānis"},
    {"NickWithAPastedTab", ProfileBox::Nick, "Ži\tbens", "Žibens"},
    {"NickTooLong", ProfileBox::Nick, "Melnais kakis", "Melnais ka"},
}};

} // namespace tumsvaldis::testing
