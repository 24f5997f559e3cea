// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::testing {

// The text a reader sees: tags dropped, every run of white space one space, no space at the ends.
// The pages use no character references, so none are decoded.
std::string PlainText(std::string_view html);

using TableRow = std::vector<std::string>;

// The plain text of the data cells of each row of the table with this id; header rows, which have
// no data cells, are left out.
std::vector<TableRow> TableRows(std::string_view html, std::string_view id);

} // namespace tumsvaldis::testing
