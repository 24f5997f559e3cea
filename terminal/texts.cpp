// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "command.h"
#include "common/build_record.h"
#include "game/career_rules.h"
#include "texts/catalogue.h"
#include "texts/format.h"

namespace tumsvaldis::terminal {

namespace {

// std::string and std::string_view have no common operator+ before C++26, so the name and the
// version are copied into strings to be joined.
std::string Text(std::string_view text) { return std::string(text); }

} // namespace

std::vector<std::string> AboutLines()
{
    using namespace build_record;
    // The texts are looked up at each call, not once at start-up, so they follow the catalogue in
    // use at that moment.
    return {
        Tr("Par programmu"),
        Text(kProductName) + " " + Text(kVersion),
        Format(Tr("Autors: {0}"), kAuthorName),
        Format(Tr("e-mail: {0}"), kAuthorEmail),
        // As the About box's link shows it.
        Format(Tr("Web: {0}"), kAuthorSite),
        // The project's description, which scripts/update-catalogue puts in the catalogue.
        Tr(kComments),
    };
}

std::vector<std::string> HelpLines()
{
    // The days, the bribe and the penalty are put in from the constants of the career rules, so
    // the help changes along with them. The numbered places let a translation put them in another
    // order.
    return {
        Format(Tr("Sezonā ir {0} dienas. "
                  "Katra nozieguma izvēle un katrs izdarīts noziegums maksā vienu dienu."),
            kSeasonDays),
        Tr("Piedāvājums: risks, ka tevi pieķers (procentos), reitings un navars, ko noziegums dod."),
        Format(Tr("Ja tevi pieķer, vari maksāt kukuli {0} par katru pakāpi (viena diena) "
                  "vai atteikt: tad zaudē piedāvājuma reitingu un {1} dienas."),
            kBribePerLevel, kDaysLostByRefusing),
        Tr("Reitings nosaka pakāpi: desmit pakāpes no Atmaroza līdz Tumsvaldim."),
        Tr("Sezonas beigās tavs reitings sacenšas ar līdera rekordu; "
           "ja tas ir lielāks, tu kļūsti par līderi."),
        Tr("Sīkāk: palīga fails tv.chm spēles mapē un „man tumsvaldis“. Komandu saraksts: h"),
    };
}

std::vector<std::string> CommandLines()
{
    std::vector<std::string> lines {Tr("Komandas:")};
    for (const CommandHelp& command : CommandList()) {
        // Keys and meaning are looked up separately and joined as "keys: meaning". The lines
        // follow the order of CommandList(), and a command added there appears here by itself.
        lines.push_back(Tr(command.keys) + ": " + Tr(command.meaning));
    }
    return lines;
}

} // namespace tumsvaldis::terminal
