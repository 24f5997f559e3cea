// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "common/whole_number.h"
#include "texts/catalogue.h"
#include "texts/format.h"

#include <string_view>

namespace tumsvaldis::terminal {

namespace {

constexpr std::string_view kSeed = "--seed";

} // namespace

std::variant<Options, OptionError> ParseOptions(std::span<const char* const> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--text") {
            continue;
        }
        if (argument == "--history") {
            options.history = true;
            continue;
        }
        std::string_view seed;
        if (argument == kSeed) {
            // The increment steps onto the value, so the loop's own one goes past it and the value
            // is not read as an argument.
            seed = i + 1 < arguments.size() ? arguments[++i] : "";
        } else if (argument.starts_with(std::string(kSeed) + "=")) {
            // The 1 skips the equals sign: "--seed=7" is cut after 7 characters, leaving "7".
            seed = argument.substr(kSeed.size() + 1);
        } else {
            return OptionError {Format(Tr("nezināms arguments: {0}"), argument)};
        }
        // Each further seed replaces the one before, so the last counts, but one that is no number
        // ends the parsing at once.
        options.seed = WholeNumber<std::uint64_t>(seed);
        if (!options.seed) {
            return OptionError {Format(Tr("--seed gaida veselu skaitli no 0, ne „{0}“"), seed)};
        }
    }
    return options;
}

} // namespace tumsvaldis::terminal
