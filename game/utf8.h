#pragma once

#include <string>
#include <string_view>

namespace tumsvaldis {

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& text, char32_t codePoint);

} // namespace tumsvaldis
