// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/font_setting.h"
#include "controls/ole_colour.h"

#include <optional>
#include <string>
#include <string_view>

// The text forms of saved setting values. Each Format gives the one form its Parse reads back;
// Parse refuses anything else, so an unusable value can be skipped as a whole.
namespace tumsvaldis::controls {

// "text" in double quotes, with \\, \", \n, \r and \t escaped.
std::string FormatText(std::string_view text);
std::optional<std::string> ParseText(std::string_view value);

// 0x00BBGGRR, or 0x800000NN for system colour NN (0..24).
std::string FormatColour(OleColour colour);
std::optional<OleColour> ParseColour(std::string_view value);

// true or false.
std::string FormatFlag(bool flag);
std::optional<bool> ParseFlag(std::string_view value);

// "face", points, weight, italic, underline, strikethrough, character set.
std::string FormatFont(const FontSetting& font);
std::optional<FontSetting> ParseFont(std::string_view value);

} // namespace tumsvaldis::controls
