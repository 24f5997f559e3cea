// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumsvaldis {

// A moment, in seconds since the Unix epoch, as ISO 8601 in UTC: "2026-12-16T20:06:38Z".
std::string IsoUtcTime(std::int64_t seconds);

// The moment such a text names, also with an offset from UTC in place of the "Z"
// ("2026-12-16T22:06:38+02:00"); nothing for any other text.
std::optional<std::int64_t> ParseIsoTime(std::string_view text);

} // namespace tumsvaldis
