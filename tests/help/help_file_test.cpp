// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled help file: every topic page is in it and in its contents, and the pages tell the
// game's real numbers, taken here from the rules and the sample catalogue themselves.
#include "encodings/cp1257.h"
#include "encodings/utf8.h"
#include "game/career_rules.h"
#include "game/catalogue.h"
#include "game/leader_record.h"
#include "game/profile_file.h"
#include "help_book/chm_archive.h"
#include "history/history_file.h"
#include "html_text.h"
#include "session/data_files.h"
#include "storage/directory_store.h"
#include "terminal/command.h"
#include "tests/support/file_bytes.h"
#include "texts/catalogue.h"
#include "texts/language.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tumsvaldis::testing {
namespace {

using viewer::ChmArchive;

constexpr int kRanks = 10;
constexpr int kLowestRisk = 11;
constexpr int kHighestRisk = 100;
// No band limit of the ladder lies this far out, so a band that reaches it has no limit there.
constexpr int kRatingScanLimit = 100000;
// What the pages write in a table cell that has no value: a band without a limit.
const std::string kNoValue = "–";
// The button without an access key is reached by a function key instead.
const std::map<std::string, std::string> kFunctionKeys {{"?", "F1"}};

const std::vector<std::string> kTopicPages {"/index.html", "/sezona.html", "/piedavajums.html",
    "/arests.html", "/pakapes.html", "/lideris.html", "/vesture.html", "/pogas.html", "/teksts.html"};

using Places = std::vector<std::pair<std::string, std::string>>;

// The help file of one language, with what its pages must say in it.
struct HelpLanguage {
    const char* name;
    const char* file;
    // The folder of the sample catalogue in this language, whose titles the ranks page gives.
    const char* dataFolder;
    // Its code, which the pages' <html lang> gives too.
    Language language;
    const char* sitemapCharset;
    // Topics named in the contents (tv.hhc) and the index (tv.hhk).
    Places sitemapNames;
    // What pages say that the game says too, beside the day line and the bribe question.
    Places quotes;
    std::vector<std::string> keyboardKeys;
};

void PrintTo(const HelpLanguage& param, std::ostream* out) { *out << param.name; }

const HelpLanguage kLatvian {"Latvian", TUMSVALDIS_HELP_FILE, TUMSVALDIS_DATA_DIR "/lv", "lv", "windows-1257",
    {{"/tv.hhc", "Piedāvājums"}, {"/tv.hhc", "Pakāpes"}, {"/tv.hhk", "Līderis"}, {"/tv.hhk", "Spēles mape"},
        {"/tv.hhc", "Vēsture"}},
    {{"/sezona.html", "pārsniedz " + std::to_string(kSeasonDays)}, {"/lideris.html", "„Rekordu nav!“ un 0"},
        {"/lideris.html", "Poga „Killer“"}, {"/teksts.html", "tumsvaldis --text"}},
    {"Bultiņas", "Atstarpe", "F1", "F2", "F3"}};

const HelpLanguage kEnglish {"English", TUMSVALDIS_ENGLISH_HELP_FILE, TUMSVALDIS_DATA_DIR "/en", "en",
    "windows-1252",
    {{"/tv.hhc", "The offer"}, {"/tv.hhc", "Ranks"}, {"/tv.hhk", "Leader"}, {"/tv.hhk", "Game folder"},
        {"/tv.hhc", "History"}},
    {{"/sezona.html", "goes past " + std::to_string(kSeasonDays)}, {"/lideris.html", "“Nobody yet!” and 0"},
        {"/lideris.html", "The “Killer” button"}, {"/teksts.html", "tumsvaldis --text"}},
    {"Arrow keys", "Space", "F1", "F2", "F3"}};

// The game's texts come in the help file's language, from the catalogues the build compiled.
class HelpFileTest : public ::testing::TestWithParam<HelpLanguage> {
protected:
    ChmArchive help {FileBytes(GetParam().file)};

    void SetUp() override
    {
        SpeakLanguage(GetParam().language);
        OpenCatalogue(TUMSVALDIS_BUILD_LOCALE);
    }

    std::string Page(const std::string& path) const { return help.Read(path).value_or(""); }
};

std::string Range(int lowest, int highest) { return std::to_string(lowest) + "–" + std::to_string(highest); }

// The lowest and highest rating of each rank's band, written as the ranks page writes them.
std::map<int, std::pair<std::string, std::string>> BandLimits()
{
    std::map<int, std::pair<int, int>> bands;
    for (int reitings = -kRatingScanLimit; reitings <= kRatingScanLimit; ++reitings) {
        const auto [band, added] = bands.try_emplace(LadderAssignments(reitings).back(), reitings, reitings);
        band->second.second = reitings;
    }
    const auto written
        = [](int limit) { return std::abs(limit) == kRatingScanLimit ? kNoValue : std::to_string(limit); };
    std::map<int, std::pair<std::string, std::string>> limits;
    for (const auto& [level, band] : bands) {
        limits[level] = {written(band.first), written(band.second)};
    }
    return limits;
}

std::string RankTitle(const char* dataFolder, int level)
{
    DirectoryStore data(dataFolder, WrittenDataFiles());
    return ReadCatalogueBlock(data, level).front();
}

TEST_P(HelpFileTest, ListsEveryTopicPageInItsDirectory)
{
    ASSERT_TRUE(help.IsOpen()) << GetParam().file;
    const std::set<std::string> files = help.FilePaths();
    for (const std::string& page : kTopicPages) {
        EXPECT_TRUE(files.contains(page)) << page;
    }
}

TEST_P(HelpFileTest, ContentsLeadToEveryTopicPage)
{
    const std::string contents = Page("/tv.hhc");
    ASSERT_FALSE(contents.empty());
    for (const std::string& page : kTopicPages) {
        EXPECT_NE(contents.find("\"Local\" value=\"" + page.substr(1) + "\""), std::string::npos) << page;
    }
}

TEST_P(HelpFileTest, ContentsAndIndexNameTopicsInTheLanguagesCodePage)
{
    for (const auto& [file, name] : GetParam().sitemapNames) {
        const std::string sitemap = Page(file);
        EXPECT_NE(sitemap.find(std::string("charset=") + GetParam().sitemapCharset), std::string::npos)
            << file;
        EXPECT_NE(DecodeCp1257(sitemap).find("\"Name\" value=\"" + name + "\""), std::string::npos)
            << file << ": " << name;
    }
}

TEST_P(HelpFileTest, PagesAreInTheirLanguageInUtf8AndSaySo)
{
    for (const std::string& page : kTopicPages) {
        const std::string html = Page(page);
        EXPECT_NE(html.find(std::string("<html lang=\"") + GetParam().language + "\">"), std::string::npos)
            << page;
        EXPECT_NE(html.find("content=\"text/html; charset=utf-8\""), std::string::npos) << page;
        EXPECT_FALSE(html.empty() || DecodeUtf8(html).find(U'\uFFFD') != std::u32string::npos) << page;
    }
}

TEST_P(HelpFileTest, PagesQuoteTheGameLetterForLetter)
{
    Places quotes {{"/sezona.html", DayLine(1)}, {"/arests.html", BribeQuestion(1)}};
    quotes.insert(quotes.end(), GetParam().quotes.begin(), GetParam().quotes.end());
    for (const auto& [page, quote] : quotes) {
        EXPECT_NE(PlainText(Page(page)).find(quote), std::string::npos) << page << ": " << quote;
    }
}

// The player looks for the files by the names the game writes, which are the names a folder
// listing shows.
TEST_P(HelpFileTest, PagesNameTheFilesAsTheGameWritesThem)
{
    const std::vector<std::pair<std::string, std::string>> names {{"/index.html", kLeaderWriteName},
        {"/index.html", kProfileWriteName}, {"/lideris.html", kLeaderWriteName},
        {"/teksts.html", kHistoryFileName}, {"/vesture.html", kHistoryFileName}};
    for (const auto& [page, name] : names) {
        EXPECT_NE(PlainText(Page(page)).find(name), std::string::npos) << page << ": " << name;
    }
    for (const std::string& page : kTopicPages) {
        for (const std::string name : {kLeaderReadName, kProfileReadName}) {
            EXPECT_EQ(PlainText(Page(page)).find(name), std::string::npos) << page << ": " << name;
        }
    }
}

TEST_P(HelpFileTest, ButtonsPageTellsTheKeysOfAKeyboardPlayer)
{
    std::set<std::string> keys;
    for (const TableRow& row : TableRows(Page("/pogas.html"), "taustini")) {
        keys.insert(row.front());
    }
    for (const std::string& key : GetParam().keyboardKeys) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
}

TEST_P(HelpFileTest, OfferPageGivesThePayOfTheLowestAndHighestRiskAtEveryRank)
{
    std::vector<TableRow> expected;
    for (int level = 1; level <= kRanks; ++level) {
        const Offer lowest = OfferFor(level, kLowestRisk);
        const Offer highest = OfferFor(level, kHighestRisk);
        expected.push_back(
            {std::to_string(level), Range(lowest.reit, highest.reit), Range(lowest.nav, highest.nav)});
    }
    EXPECT_EQ(TableRows(Page("/piedavajums.html"), "samaksa"), expected);
}

TEST_P(HelpFileTest, ArrestPageGivesTheBribeAtEveryRank)
{
    std::vector<TableRow> expected;
    for (int level = 1; level <= kRanks; ++level) {
        expected.push_back({std::to_string(level), std::to_string(BribeFor(level))});
    }
    EXPECT_EQ(TableRows(Page("/arests.html"), "kukulis"), expected);
}

TEST_P(HelpFileTest, ArrestPageChargesTheRefusalItsDays)
{
    const std::vector<TableRow> answers = TableRows(Page("/arests.html"), "atbildes");
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].front(), "Fu*k off");
    EXPECT_EQ(answers[1].back(), std::to_string(kDaysLostByRefusing));
}

TEST_P(HelpFileTest, RanksPageGivesEveryRanksTitleAndRatingBand)
{
    const auto limits = BandLimits();
    ASSERT_EQ(limits.size(), static_cast<std::size_t>(kRanks));
    std::vector<TableRow> expected;
    for (const auto& [level, band] : limits) {
        const auto& [lowest, highest] = band;
        expected.push_back({std::to_string(level), RankTitle(GetParam().dataFolder, level), lowest, highest});
    }
    EXPECT_EQ(TableRows(Page("/pakapes.html"), "pakapes"), expected);
}

TEST_P(HelpFileTest, ButtonsPageNamesEveryMainWindowButtonWithItsAccessKey)
{
    std::vector<std::string> captions;
    for (const char* caption : {"&Izdarīt noziegumu!", "I&ziet", "&Killer", "&Jauna spēle", "&Par...", "?"}) {
        captions.push_back(Tr(caption));
    }
    const std::vector<TableRow> rows = TableRows(Page("/pogas.html"), "pogas");
    ASSERT_EQ(rows.size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        std::string shown = captions[i];
        const std::size_t marker = shown.find('&');
        std::string keys;
        if (marker == std::string::npos) {
            keys = kFunctionKeys.at(shown);
        } else {
            shown.erase(marker, 1);
            keys = std::string("Alt+")
                + static_cast<char>(std::toupper(static_cast<unsigned char>(shown[marker])));
        }
        EXPECT_EQ(rows[i][0], shown);
        EXPECT_EQ(rows[i][1], keys) << shown;
    }
}

TEST_P(HelpFileTest, TextModePageListsEveryCommandOfTheTerminalGame)
{
    std::vector<TableRow> expected;
    for (const terminal::CommandHelp& command : terminal::CommandList()) {
        expected.push_back({Tr(command.keys), Tr(command.meaning)});
    }
    EXPECT_EQ(TableRows(Page("/teksts.html"), "komandas"), expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpFileTest, ::testing::Values(kLatvian, kEnglish),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumsvaldis::testing
