// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tumsvaldis::testing {

// One turn of a conversation on a terminal: once the output holds `awaited`, `typed` and Enter.
struct Exchange {
    std::string awaited;
    std::string typed;
};

struct TerminalRun {
    // What the terminal showed, without its control sequences and carriage returns.
    std::string screen;
    // The awaited text the program never showed, or empty when every exchange took place.
    std::string neverShown;
    int status = -1;
};

// Runs the terminal program on a pseudo-terminal of this many columns, in the folder and locale
// given, and holds the conversation. A text that does not show within seconds ends the run.
TerminalRun RunOnTerminal(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
    const std::vector<Exchange>& exchanges, const std::string& locale, unsigned short columns);

} // namespace tumsvaldis::testing
