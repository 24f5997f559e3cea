// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tumsvaldis {

// The number that is the whole text: nothing when the text is empty, holds anything besides the
// number (a sign the type does not take, a space, a second number), or names a number the type
// cannot hold. Whole numbers are read in the given base; a base does not apply to fractions.
template <typename Number> std::optional<Number> WholeNumber(std::string_view text, int base = 10)
{
    Number number {};
    const char* const end = text.data() + text.size();
    std::from_chars_result result {};
    if constexpr (std::is_floating_point_v<Number>) {
        result = std::from_chars(text.data(), end, number);
    } else {
        result = std::from_chars(text.data(), end, number, base);
    }
    if (text.empty() || result.ec != std::errc {} || result.ptr != end) {
        return std::nullopt;
    }
    return number;
}

} // namespace tumsvaldis
