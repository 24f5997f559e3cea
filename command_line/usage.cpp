// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage.h"

#include "common/build_record.h"
#include "texts/catalogue.h"

#include <string_view>

namespace tumsvaldis {

namespace {

// Builds the lines of text a program shows for its help and version options, without printing
// anything itself. The two usage functions hand their own lines to the shared helper, which adds
// the options common to both at the end. The argument search takes whichever usage the caller
// chose and returns either that, the version lines or nothing.
std::vector<std::string> WithTheCommonOptions(std::vector<std::string> lines)
{
    lines.push_back(Tr("  --help      parāda šo palīdzību"));
    lines.push_back(Tr("  --version   parāda programmas versiju"));
    return lines;
}

} // namespace

std::vector<std::string> VersionLines(std::string_view program)
{
    return {
        std::string(program) + " " + std::string(build_record::kVersion),
        Tr("Licence: GNU GPL 3. versija vai jebkura vēlāka <https://www.gnu.org/licenses/gpl.html>"),
        Tr("Šī ir brīva programmatūra: to drīkst mainīt un izplatīt tālāk. Garantijas nav, ciktāl to atļauj "
           "likums."),
    };
}

std::vector<std::string> WindowUsage()
{
    return WithTheCommonOptions({
        Tr("Lietošana: tumsvaldis [--text [--seed N | --history]]"),
        Tr("Tumsvaldis spēlē logos; spēles faili ir mapē, kurā spēle sākta."),
        Tr("  --text      spēlē terminālī (sīkāk: tumsvaldis --text --help)"),
    });
}

// Says more than WindowUsage: the options that the window program only names in its usage line are
// explained here.
std::vector<std::string> TextUsage()
{
    return WithTheCommonOptions({
        Tr("Lietošana: tumsvaldis --text [--seed N | --history]"),
        Tr("Tumsvaldis spēlē terminālī; spēles faili ir mapē, kurā spēle sākta. Komandu saraksts spēlē: h"),
        Tr("  --seed N    nejaušības sākums N: tas pats N izspēlē to pašu sezonu"),
        Tr("  --history   izdrukā sezonu vēsturi (datumi ar gadu) un beidz"),
    });
}

std::optional<std::vector<std::string>> InformationAsked(
    std::span<const char* const> arguments, const std::vector<std::string>& usage)
{
    // Each argument must be a null-terminated string, as its length is measured here. Arguments
    // are compared whole, so "--help=x" does not match.
    for (const std::string_view argument : arguments) {
        // The first match decides: "--version --help" gives the version, and "--text --help" gives
        // the usage passed in.
        if (argument == "--help") {
            return usage;
        }
        if (argument == "--version") {
            return VersionLines(build_record::kProductName);
        }
    }
    // Other arguments are passed over without complaint; judging them is left to the caller.
    return std::nullopt;
}

} // namespace tumsvaldis
