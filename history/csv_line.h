// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

// One line of a comma-separated table as spreadsheets write it: a field holding a comma or a
// double quote is put in double quotes, with each of its quotes doubled. A line break inside a
// field is dropped, so that each record stays one line.
std::string JoinCsvFields(const std::vector<std::string>& fields);

// The fields of one such line; nothing when a quoted field is left open or is followed by anything
// but a comma.
std::optional<std::vector<std::string>> SplitCsvFields(std::string_view line);

} // namespace tumsvaldis
