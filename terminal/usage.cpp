/*
 * Builds the lines the program prints about itself: its version and two usage texts, one for play
 * in windows and one for the terminal. A shared helper ends both usage texts with the same two
 * options. The argument check returns the lines to print, or nothing if neither option was given;
 * the caller passes in the usage text that suits the mode.
 */
#include "usage.h"

#include "common/build_record.h"
#include "texts/catalogue.h"

#include <string_view>

namespace tumsvaldis {

namespace {

std::vector<std::string> WithTheCommonOptions(std::vector<std::string> lines)
{
    lines.push_back(Tr("  --help      parāda šo palīdzību"));
    lines.push_back(Tr("  --version   parāda programmas versiju"));
    return lines;
}

} // namespace

std::string VersionLine()
{
    return std::string(build_record::kProductName) + " " + std::string(build_record::kVersion);
}

std::vector<std::string> WindowUsage()
{
    return WithTheCommonOptions({
        Tr("Lietošana: tumsvaldis [--text [--seed N | --history]]"),
        Tr("Tumsvaldis spēlē logos; spēles faili ir mapē, kurā spēle sākta."),
        Tr("  --text      spēlē terminālī (sīkāk: tumsvaldis --text --help)"),
    });
}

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
    // The first match decides: "--version --help" gives the version line. Other arguments are
    // passed over without complaint.
    for (const std::string_view argument : arguments) {
        if (argument == "--help") {
            return usage;
        }
        if (argument == "--version") {
            return std::vector {VersionLine()};
        }
    }
    return std::nullopt;
}

} // namespace tumsvaldis
