#include "texts.h"

#include "command.h"
#include "common/build_record.h"
#include "game/career_rules.h"

namespace tumsvaldis::terminal {

namespace {

std::string Text(std::string_view text) { return std::string(text); }

// The web address as the About box's link shows it: without its scheme.
std::string WithoutScheme(const std::string& address)
{
    const auto separator = address.find("://");
    return separator == std::string::npos ? address : address.substr(separator + 3);
}

} // namespace

std::vector<std::string> AboutLines()
{
    using namespace build_record;
    return {
        "Par programmu",
        Text(kProductName) + " " + Text(kVersion),
        "Autors: " + Text(kAuthorName),
        "e-mail: " + Text(kAuthorEmail),
        "Web: " + WithoutScheme(Text(kAuthorWeb)),
        Text(kComments),
    };
}

std::vector<std::string> HelpLines()
{
    const std::string season = std::to_string(kSeasonDays);
    return {
        "Sezonā ir " + season
            + " dienas. Katra nozieguma izvēle un katrs izdarīts noziegums maksā vienu dienu.",
        "Piedāvājums: risks, ka tevi pieķers (procentos), reitings un navars, ko noziegums dod.",
        "Ja tevi pieķer, vari maksāt kukuli " + std::to_string(kBribePerLevel)
            + " par katru pakāpi (viena diena) vai atteikt: tad zaudē piedāvājuma reitingu un "
            + std::to_string(kDaysLostByRefusing) + " dienas.",
        "Reitings nosaka pakāpi: desmit pakāpes no Atmaroza līdz Tumsvaldim.",
        "Sezonas beigās tavs reitings sacenšas ar līdera rekordu; ja tas ir lielāks, tu kļūsti par līderi.",
        "Sīkāk: palīga fails tv.chm spēles mapē un „man tumsvaldis“. Komandu saraksts: h",
    };
}

std::vector<std::string> CommandLines()
{
    std::vector<std::string> lines {"Komandas:"};
    for (const CommandHelp& command : CommandList()) {
        lines.push_back(Text(command.keys) + ": " + Text(command.meaning));
    }
    return lines;
}

} // namespace tumsvaldis::terminal
