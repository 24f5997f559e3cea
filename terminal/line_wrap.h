// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::terminal {

// A line of UTF-8 text broken at spaces into lines of at most `width` columns: each character takes
// one column and colour sequences none. A word wider than the width stands alone on its line; no
// word is ever broken. The space at a break goes; a width of 0 leaves the line whole.
std::vector<std::string> WrapLine(std::string_view line, std::size_t width);

// The columns to wrap the output at: the terminal's width when the output is a terminal, else the
// COLUMNS setting; 0 (no wrapping) when there is neither, as for a pipe.
std::size_t OutputWidth(int output);

// The lines the output shows at once: the terminal's height when the output is a terminal, else the
// LINES setting; 0 when there is neither.
std::size_t OutputHeight(int output);

} // namespace tumsvaldis::terminal
