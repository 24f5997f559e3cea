// SPDX-License-Identifier: GPL-3.0-or-later
#include "setting_values.h"

#include "common/plain_text.h"
#include "common/whole_number.h"

#include <array>
#include <cstdio>
#include <type_traits>
#include <vector>

namespace tumsvaldis::controls {

namespace {

// Converts single setting values between their typed form and one line of text. The Format
// functions write a value without checking its range, while the Parse functions accept only a
// complete, well-formed value within the limits here and otherwise return nothing. Fonts are built
// from the same pieces as the other values: a quoted face, then numbers and flags parted by
// commas. The quoting escapes line breaks, so a text with several lines still fits the line-based
// settings format.
constexpr OleColour kHighestSystemColour = 24;
// These limits are checked only by ParseFont, so a font outside them can be formatted but not read
// back.
constexpr double kLargestFontPoints = 1638.0;
constexpr int kHeaviestFont = 1000;
constexpr int kLastCharset = 255;

// Must accept each escape that FormatText writes; an unknown one makes the whole text unusable.
std::optional<char> Unescaped(char escaped)
{
    switch (escaped) {
    case '\\':
    case '"':
        return escaped;
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return std::nullopt;
    }
}

// Reads a quoted text from the start of value; the rest of value is left in rest.
std::optional<std::string> LeadingText(std::string_view value, std::string_view& rest)
{
    if (value.empty() || value.front() != '"') {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t at = 1; at < value.size(); ++at) {
        const char c = value[at];
        if (c == '"') {
            // The rest is set only on success, at the character after the closing quote. An
            // escaped quote does not get here, as the branch below consumes both of its
            // characters.
            rest = value.substr(at + 1);
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // Steps on to the escaped character; a backslash at the very end has none.
        if (++at == value.size()) {
            return std::nullopt;
        }
        const std::optional<char> unescaped = Unescaped(value[at]);
        if (!unescaped) {
            return std::nullopt;
        }
        text += *unescaped;
    }
    // The value ended before a closing quote.
    return std::nullopt;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        parts.push_back(Trimmed(text.substr(start, comma - start)));
        start = comma + 1;
    }
    // The piece after the last comma is kept even when empty, so "1,2," gives three parts and a
    // trailing comma shows up in the count.
    parts.push_back(Trimmed(text.substr(start)));
    return parts;
}

} // namespace

std::string FormatText(std::string_view text)
{
    std::string value = "\"";
    // The backslash is escaped along with the quote, since it starts every escape: a\b is written
    // as "a\\b" and read back unchanged.
    for (const char c : text) {
        switch (c) {
        case '\\':
        case '"':
            value += '\\';
            value += c;
            break;
        case '\n':
            value += "\\n";
            break;
        case '\r':
            value += "\\r";
            break;
        case '\t':
            value += "\\t";
            break;
        default:
            value += c;
        }
    }
    return value + '"';
}

std::optional<std::string> ParseText(std::string_view value)
{
    std::string_view rest;
    std::optional<std::string> text = LeadingText(value, rest);
    // Anything after the closing quote, even a space, makes the value unusable.
    if (!text || !rest.empty()) {
        return std::nullopt;
    }
    return text;
}

std::string FormatColour(OleColour colour)
{
    // Room for "0x", eight digits and the terminating null.
    std::array<char, 11> text {};
    std::snprintf(text.data(), text.size(), "0x%08X", static_cast<unsigned>(colour));
    return text.data();
}

std::optional<OleColour> ParseColour(std::string_view value)
{
    // At most eight digits may follow the prefix; fewer are accepted, so 0xFF reads as 255.
    if (!value.starts_with("0x") || value.size() > 10) {
        return std::nullopt;
    }
    // The prefix is cut off because from_chars does not accept one in base 16.
    const std::optional<OleColour> colour = WholeNumber<OleColour>(value.substr(2), 16);
    if (!colour) {
        return std::nullopt;
    }
    // With the top bit off, the rest is a system colour's index or a plain colour. 0x8000000F
    // leaves 15 and is accepted; 0x80000019 leaves 25, past the last index, and 0x01000000 does
    // not fit in the 24 bits of a plain colour.
    const OleColour rest = *colour & ~kSystemColourFlag;
    const bool usable = IsSystemColour(*colour) ? rest <= kHighestSystemColour : rest <= 0x00FFFFFF;
    return usable ? colour : std::nullopt;
}

std::string FormatFlag(bool flag) { return flag ? "true" : "false"; }

std::optional<bool> ParseFlag(std::string_view value)
{
    if (value == "true") {
        return true;
    }
    if (value == "false") {
        return false;
    }
    return std::nullopt;
}

std::string FormatFont(const FontSetting& font)
{
    // to_chars writes the shortest digits that read back as the same number, with a point whatever
    // the locale: 8.25 stays 8.25. It adds no null, so the end it returns sets the length.
    std::array<char, 32> points {};
    const auto written = std::to_chars(points.data(), points.data() + points.size(), font.points);
    return FormatText(font.face) + ", " + std::string(points.data(), written.ptr) + ", "
        + std::to_string(font.weight) + ", " + FormatFlag(font.italic) + ", " + FormatFlag(font.underline)
        + ", " + FormatFlag(font.strikethrough) + ", " + std::to_string(font.charset);
}

std::optional<FontSetting> ParseFont(std::string_view value)
{
    std::string_view rest;
    // The face is read before the split because a quoted name may itself contain commas.
    std::optional<std::string> face = LeadingText(value, rest);
    rest = Trimmed(rest);
    if (!face || !rest.starts_with(',')) {
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = SplitAtCommas(rest.substr(1));
    // Points, weight, italic, underline, strikethrough and charset, in the order FormatFont writes
    // them: "Courier New", 8.25, 400, false, false, false, 0.
    if (parts.size() != 6) {
        return std::nullopt;
    }
    const auto points = WholeNumber<double>(parts[0]);
    const auto weight = WholeNumber<int>(parts[1]);
    const auto italic = ParseFlag(parts[2]);
    const auto underline = ParseFlag(parts[3]);
    const auto strikethrough = ParseFlag(parts[4]);
    const auto charset = WholeNumber<int>(parts[5]);
    // The size test is written as a negated range so that it also turns away "nan", which
    // from_chars reads as a number but which fails every comparison.
    if (!points || !weight || !italic || !underline || !strikethrough || !charset
        || !(*points > 0.0 && *points <= kLargestFontPoints) || *weight < 1 || *weight > kHeaviestFont
        || *charset < 0 || *charset > kLastCharset) {
        return std::nullopt;
    }
    return FontSetting {std::move(*face), *points, *weight, *italic, *underline, *strikethrough, *charset};
}

} // namespace tumsvaldis::controls
