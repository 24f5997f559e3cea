// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tumsvaldis::terminal {

struct Options {
    // The draws come from this seed instead of the clock, so that a season can be replayed.
    std::optional<std::uint64_t> seed;
    // Prints the history of seasons instead of playing.
    bool history = false;

    bool operator==(const Options&) const = default;
};

// What is wrong with the command line, for the player.
struct OptionError {
    std::string message;
};

// The arguments after the program's name. "--text" is the launcher's choice of this program and
// asks for nothing more here.
std::variant<Options, OptionError> ParseOptions(std::span<const char* const> arguments);

} // namespace tumsvaldis::terminal
