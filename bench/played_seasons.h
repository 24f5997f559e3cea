// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumsvaldis::bench {

// The bytes of a history file of this many finished seasons of 150 days, whose points, money and
// ranks differ from season to season, so that the history window sorts and draws them as it would
// a player's real seasons.
std::string PlayedSeasonsFile(int seasons);

} // namespace tumsvaldis::bench
