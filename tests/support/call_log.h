// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tumsvaldis::testing {

// Everything the game does to the outside, as one line each, in order.
using Log = std::vector<std::string>;

} // namespace tumsvaldis::testing
