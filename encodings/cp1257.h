// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tumsvaldis {

// Windows-1257 bytes as UTF-8 text; a byte the code page leaves undefined reads as U+FFFD.
std::string DecodeCp1257(std::string_view bytes);

// Whether the code page has a byte for this character, so that it is read back as written.
bool Cp1257Holds(char32_t character);

// UTF-8 text as Windows-1257 bytes; a character the code page cannot hold is written as "?".
std::string EncodeCp1257(std::string_view text);

} // namespace tumsvaldis
