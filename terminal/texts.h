// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tumsvaldis::terminal {

// "&Par...": what the About box shows.
std::vector<std::string> AboutLines();

// "?": the rules in short, and where to read more.
std::vector<std::string> HelpLines();

// "h": every command with what it does.
std::vector<std::string> CommandLines();

} // namespace tumsvaldis::terminal
