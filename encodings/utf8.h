// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tumsvaldis {

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Whether the bytes are UTF-8 throughout, without a malformed or overlong sequence.
bool IsValidUtf8(std::string_view text);

void AppendUtf8(std::string& text, char32_t codePoint);

// A C0 or C1 control character, or DEL: in a line of a data file it would split the line, and on a
// terminal it could move the cursor or recolour the screen.
constexpr bool IsControlCharacter(char32_t character)
{
    return character < U' ' || (character >= U'\x7f' && character < U'\xa0');
}

} // namespace tumsvaldis
