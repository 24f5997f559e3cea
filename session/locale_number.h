// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumsvaldis {

// A number read by a locale's rules for numbers: spaces around it, a sign, digits with the locale's
// decimal separator, and an exponent ("1e2", "1.5E-1"). Nothing when the text is no such number;
// infinity, not-a-number and hexadecimal are none.
std::optional<double> ReadLocaleNumber(std::string_view text, std::string_view decimalSeparator);

// The number's standard text: its digits without leading zeros, a minus sign only for a negative
// value, and the decimal separator with the fraction's digits only where the value has a fraction;
// no plus sign, no group separator, no exponent.
std::string StandardNumberText(double number, std::string_view decimalSeparator);

} // namespace tumsvaldis
