// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis {

// What a program of the game prints for --version: its name and version ("Tumsvaldis 1.0.0"), then
// its licence.
std::vector<std::string> VersionLines(std::string_view program);

// What --help prints: the windows' program, which plays in the terminal with --text, and the
// terminal's own.
std::vector<std::string> WindowUsage();
std::vector<std::string> TextUsage();

// The lines for --help or --version when the arguments ask for one, the first that does; the
// program then prints them and ends without playing.
std::optional<std::vector<std::string>> InformationAsked(
    std::span<const char* const> arguments, const std::vector<std::string>& usage);

} // namespace tumsvaldis
