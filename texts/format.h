// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tumsvaldis {

// A value as it is put into a sentence: a number in plain digits, a text as it is.
std::string PlaceholderText(int number);
std::string PlaceholderText(std::string_view text);

// The pattern with each "{N}" replaced by values[N]. Everything else stays as it is, a placeholder
// without a value included, and a value is never searched for placeholders.
std::string Substitute(std::string_view pattern, std::span<const std::string> values);

// A sentence of the catalogue with its numbers and names put in, e.g.
// Format(Tr("Diena {0} no {1}"), 5, 150); a translation may put the placeholders in another order.
template <typename... Values> std::string Format(std::string_view pattern, const Values&... values)
{
    const std::array<std::string, sizeof...(Values)> texts {PlaceholderText(values)...};
    return Substitute(pattern, texts);
}

} // namespace tumsvaldis
