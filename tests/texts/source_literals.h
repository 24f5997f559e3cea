// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::testing {

// A string literal of a C++ source, as the catalogue's check sees it.
struct StringLiteral {
    int line = 0;
    // What stands between its quotes (or its raw delimiters), escapes as written.
    std::string text;
    // Given to Tr, TrQ or N_, alone or joined with the adjacent literals given with it.
    bool marked = false;

    bool operator==(const StringLiteral&) const = default;
};

// The string literals of a C++ source in order, those in comments and character literals aside.
std::vector<StringLiteral> StringLiterals(std::string_view source);

// Whether the text holds one of the letters that Latvian adds to the Latin alphabet.
bool HasLatvianLetter(std::string_view text);

} // namespace tumsvaldis::testing
