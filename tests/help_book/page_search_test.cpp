// SPDX-License-Identifier: GPL-3.0-or-later
// The search over a help file's pages, on the game's help file in each language: which pages hold
// the words, in which order, and the text shown around them.
#include "help_book/page_search.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tumsvaldis::viewer {
namespace {

struct SearchCase {
    std::string name;
    bool english;
    std::string words;
    // The titles of the pages expected, in the order of the hits.
    std::vector<std::string> titles;
};

void PrintTo(const SearchCase& testCase, std::ostream* out) { *out << testCase.name; }

// The books and searches are made once, at the first call, and shared by all the tests, so that no
// case opens the files again. The books are declared first because the searches are built from
// them; as statics are destroyed in reverse order, each book also outlives its search.
const PageSearch& SearchIn(bool english)
{
    static const HelpBook latvian(TUMSVALDIS_HELP_FILE);
    static const HelpBook englishBook(TUMSVALDIS_ENGLISH_HELP_FILE);
    static const PageSearch latvianSearch(latvian);
    static const PageSearch englishSearch(englishBook);
    return english ? englishSearch : latvianSearch;
}

std::vector<std::string> Titles(const std::vector<SearchHit>& hits)
{
    std::vector<std::string> titles;
    std::ranges::transform(hits, std::back_inserter(titles), &SearchHit::title);
    return titles;
}

class PageSearchTest : public ::testing::TestWithParam<SearchCase> { };

TEST_P(PageSearchTest, FindsThePagesThatHoldEachWord)
{
    // The lists are compared in order, so a case checks the ranking as well as which pages are
    // found.
    EXPECT_EQ(Titles(SearchIn(GetParam().english).Find(GetParam().words)), GetParam().titles);
}

// The pages where the words occur most come first; those with as many keep the order of their paths.
INSTANTIATE_TEST_SUITE_P(GameHelpFiles, PageSearchTest,
    ::testing::Values(SearchCase {"LatvianWordOnOnePage", false, "tastatūra", {"Pogas"}},
        SearchCase {"LatvianCapitalsWithDiacritics", false, "  TASTATŪRA\t", {"Pogas"}},
        SearchCase {"EnglishWordOnOnePage", true, "underlined", {"Buttons"}},
        SearchCase {"EnglishCapitals", true, "UNDERLINED", {"Buttons"}},
        SearchCase {"EachWordMustOccur", false, "tastatūra rekords", {}},
        SearchCase {"PartOfAWordMostOccurrencesFirst", false, "sezon",
            {"Teksta režīms", "Vēsture", "Sezona", "Tumsvaldis", "Līderis", "Arests un kukulis", "Pogas"}},
        SearchCase {"TwoWords", true, "keyboard chart", {"History"}},
        SearchCase {"TheTitleIsSearchedToo", false, "Līderis",
            {"Līderis", "Tumsvaldis", "Pogas", "Sezona", "Vēsture"}},
        SearchCase {"MarkupIsNotSearched", false, "href", {}},
        SearchCase {"NoWordOnAnyPage", true, "zzz", {}}, SearchCase {"NoWords", false, " \t ", {}},
        // Words beyond the first eight are not searched for.
        SearchCase {
            "OnlyTheFirstEightWords", true, "the the the the the the the underlined zzz", {"Buttons"}}),
    [](const auto& info) { return info.param.name; });

TEST(PageSearch, DescribesAHitByTheTextAroundItsFirstWord)
{
    const std::vector<SearchHit> hits = SearchIn(false).Find("PASVĪTROTO");
    // The checks below use the first hit, so an empty result must stop the test here.
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits.front().page, "/pogas.html");
    // An ellipsis at both ends shows that the page's text goes on before and after the excerpt.
    EXPECT_TRUE(hits.front().excerpt.starts_with("…"));
    EXPECT_TRUE(hits.front().excerpt.ends_with("…"));
    EXPECT_NE(hits.front().excerpt.find("turi Alt un spied pasvītroto burtu"), std::string::npos);
    // Sizes are in bytes, and an ellipsis takes three in UTF-8, so the two may add 6 to the
    // longest excerpt.
    EXPECT_LE(hits.front().excerpt.size(), PageSearch::kLongestExcerpt + 2 * std::string("…").size());
    EXPECT_FALSE(SearchIn(false).LeftOut());
}

TEST(PageSearch, AHitAtThePagesStartHasNoEllipsisBefore)
{
    const std::vector<SearchHit> hits = SearchIn(true).Find("bribe");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().title, "Arrest and bribe");
    // The page's text begins with its title, which already holds the word, so the excerpt starts
    // there with nothing left out before it.
    EXPECT_TRUE(hits.front().excerpt.starts_with("Arrest and bribe"));
}

TEST(FoldedCase, LowersLatinLettersKeepingTheirLength)
{
    // Both sides of each row have the same number of bytes. The multiplication sign stands among
    // the accented capitals in Unicode but has no lower case and stays, as do Greek, Cyrillic and
    // the euro sign. A lone 0xC4, the first byte of a two-byte letter, is kept, and an "A" after
    // it is still lowered. That literal is written in two pieces because the hexadecimal escape
    // would otherwise take the "A" as one more digit.
    const std::vector<std::pair<std::string, std::string>> rows {{"SEZONA 150", "sezona 150"},
        {"ĀČĒĢĪĶĻŅŠŪŽ", "āčēģīķļņšūž"}, {"āčēģīķļņšūž", "āčēģīķļņšūž"}, {"ÀÖØÞ×ß", "àöøþ×ß"},
        {"ŸĹĽŹŻ", "ÿĺľźż"}, {"ΣЖ€", "ΣЖ€"}, {"\xC4", "\xC4"},
        {"\xC4"
         "A",
            "\xC4"
            "a"}};
    for (const auto& [text, folded] : rows) {
        // The name is added to the message because a row may hold bytes that are not valid UTF-8.
        EXPECT_EQ(FoldedCase(text), folded) << testing::TestName(text);
    }
}

} // namespace
} // namespace tumsvaldis::viewer
