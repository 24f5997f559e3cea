// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/format.h"

#include "common/whole_number.h"

#include <optional>

namespace tumsvaldis {

namespace { } // namespace

// Turns values into text and puts them into a pattern's numbered placeholders in one pass from
// left to right.
std::string PlaceholderText(int number) { return std::to_string(number); }

std::string PlaceholderText(std::string_view text) { return std::string(text); }

std::string Substitute(std::string_view pattern, std::span<const std::string> values)
{
    std::string text;
    std::size_t copied = 0;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos;
         open = pattern.find('{', open + 1)) {
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        // Braces without a usable number stay, and the search resumes just after the opening one:
        // in "{a{0}" the inner "{0}" is still replaced.
        const auto index = WholeNumber<std::size_t>(pattern.substr(open + 1, close - open - 1));
        if (index && *index < values.size()) {
            text.append(pattern.substr(copied, open - copied)).append(values[*index]);
            copied = close + 1;
            // Continues from the closing brace, past the replaced placeholder.
            open = close;
        }
    }
    return text.append(pattern.substr(copied));
}

} // namespace tumsvaldis
