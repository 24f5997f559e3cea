// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumsvaldis::viewer {

// The text a reader sees on a page: its title and body without the markup, comments, scripts and
// style sheets, its character references decoded and each run of white space one space. A tag of
// an inline element (a, b, i, span...) joins the text on either side; any other tag parts it.
std::string PageText(std::string_view html);

// The longest start of UTF-8 text of at most `most` bytes that does not cut a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t most);

} // namespace tumsvaldis::viewer
