// SPDX-License-Identifier: GPL-3.0-or-later
// A help file opened for viewing: the game's own, with its contents and default page, and a
// made-up older one without contents, whose pages are the contents.
#include "help_book/help_book.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tumsvaldis::viewer {

void PrintTo(const Topic& topic, std::ostream* out);

namespace {

bool Contains(const std::optional<std::string>& text, const std::string& part)
{
    return text && text->find(part) != std::string::npos;
}

TEST(GameHelpFile, OpensWithItsTitleAndDefaultPage)
{
    const HelpBook book(TUMSVALDIS_HELP_FILE);
    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(book.Title(), "Tumsvaldis");
    EXPECT_EQ(book.HomePage(), "/index.html");
    EXPECT_FALSE(book.LeftOut());
}

// The game hands its viewer the help file it judged as an inherited descriptor's path.
TEST(GameHelpFile, OpensThroughAnOpenDescriptorsPath)
{
    const int file = ::open(TUMSVALDIS_HELP_FILE, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    const HelpBook book("/proc/self/fd/" + std::to_string(file));
    ::close(file);

    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(book.Title(), "Tumsvaldis");
    EXPECT_EQ(book.HomePage(), "/index.html");
}

TEST(GameHelpFile, ContentsListEveryTopicUnderTheGamesOwn)
{
    const std::vector<Topic> expected {{"Tumsvaldis", "/index.html",
        {{"Sezona", "/sezona.html", {}}, {"Piedāvājums", "/piedavajums.html", {}},
            {"Arests un kukulis", "/arests.html", {}}, {"Pakāpes", "/pakapes.html", {}},
            {"Līderis", "/lideris.html", {}}, {"Vēsture", "/vesture.html", {}}, {"Pogas", "/pogas.html", {}},
            {"Teksta režīms", "/teksts.html", {}}}}};
    EXPECT_EQ(HelpBook(TUMSVALDIS_HELP_FILE).Contents(), expected);
}

TEST(GameHelpFile, GivesPagesAsUtf8AndOtherFilesAsTheyAre)
{
    const HelpBook book(TUMSVALDIS_HELP_FILE);
    EXPECT_TRUE(Contains(book.PageHtml("/index.html"), "Tumsvaldis ir spēle par noziedznieka karjeru."));
    EXPECT_TRUE(book.Resource("/stils.css").value_or("").starts_with("body {"));
    EXPECT_EQ(book.PageHtml("/trukst.html"), std::nullopt);
    EXPECT_EQ(book.Resource("/trukst.css"), std::nullopt);
}

TEST(GameHelpFile, FindsFilesWithoutRegardToCase)
{
    const HelpBook book(TUMSVALDIS_HELP_FILE);
    EXPECT_TRUE(book.Holds("/PAKAPES.html"));
    EXPECT_FALSE(book.Holds("/pakapes.htm"));
}

// The index keeps the file's order; the game's files list their keywords alphabetically.
TEST(GameHelpFile, IndexListsTheKeywordsInEachLanguage)
{
    const HelpBook latvian(TUMSVALDIS_HELP_FILE);
    const HelpBook english(TUMSVALDIS_ENGLISH_HELP_FILE);
    ASSERT_EQ(latvian.Index().size(), 19U);
    ASSERT_EQ(english.Index().size(), 19U);
    EXPECT_EQ(latvian.Index().front(), (Topic {"Arests", "/arests.html", {}}));
    EXPECT_EQ(latvian.Index()[13], (Topic {"Spēles mape", "/index.html", {}}));
    EXPECT_EQ(english.Index().back(), (Topic {"Title", "/pakapes.html", {}}));
}

TEST(GameHelpFile, ListsItsPagesInTheOrderOfTheirPaths)
{
    const std::vector<std::string> expected {"/arests.html", "/index.html", "/lideris.html", "/pakapes.html",
        "/piedavajums.html", "/pogas.html", "/sezona.html", "/teksts.html", "/vesture.html"};
    EXPECT_EQ(HelpBook(TUMSVALDIS_HELP_FILE).Pages(), expected);
}

// A keyword under another is named after both; one without a page of the file is not kept, nor more
// of a keyword than the index keeps, and no letter is cut in two.
TEST(BookWithoutContents, IndexNamesKeywordsUnderOthersAfterBoth)
{
    std::string longest;
    for (std::size_t letter = 0; letter < HelpBook::kLongestKeyword / 2; ++letter) {
        longest += "Ļ";
    }
    const std::vector<Topic> expected {{"Nodaļa", "/nodala/lapa.html", {}},
        {"Nodaļa, apakšmape", "/nodala/lapa.html", {}}, {"Lapas, sākums", "/sakums.html#beigas", {}},
        {longest, "/sakums.html", {}}};
    const HelpBook book(TUMSVALDIS_BOOK_WITHOUT_CONTENTS);
    EXPECT_EQ(book.Index(), expected);
    EXPECT_FALSE(book.LeftOut());
}

TEST(BookWithoutContents, ListsEveryPageByItsTitle)
{
    const std::vector<Topic> expected {
        {"Nodaļa", "/nodala/lapa.html", {}}, {"Sākums & gals", "/sakums.html", {}}};
    const HelpBook book(TUMSVALDIS_BOOK_WITHOUT_CONTENTS);
    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(book.Contents(), expected);
    EXPECT_EQ(book.HomePage(), "/sakums.html");
}

TEST(BookWithoutContents, ReadsAWindows1257PageAsUtf8)
{
    EXPECT_TRUE(Contains(HelpBook(TUMSVALDIS_BOOK_WITHOUT_CONTENTS).PageHtml("/nodala/lapa.html"),
        "Ļoti īsa lapa apakšmapē."));
}

TEST(BookWithoutContents, GivesItsPicture)
{
    EXPECT_TRUE(HelpBook(TUMSVALDIS_BOOK_WITHOUT_CONTENTS)
                    .Resource("/punkts.xpm")
                    .value_or("")
                    .starts_with("/* XPM */"));
}

TEST(BookWithoutContents, WithoutATitleIsCalledByItsFileName)
{
    EXPECT_EQ(HelpBook(TUMSVALDIS_BOOK_WITHOUT_CONTENTS).Title(), "bez_satura.chm");
}

// Not there, empty, a page, the start of a help file's header alone.
class NoHelpFile : public testing::TemporaryFolder,
                   public ::testing::WithParamInterface<std::optional<std::string>> { };

TEST_P(NoHelpFile, IsNotOpenAndHasNoPages)
{
    if (GetParam()) {
        WriteRaw("tv.chm", *GetParam());
    }
    const HelpBook book((folder_ / "tv.chm").string());
    EXPECT_FALSE(book.IsOpen());
    EXPECT_TRUE(book.Contents().empty());
    EXPECT_EQ(book.HomePage(), "");
    EXPECT_EQ(book.PageHtml("/index.html"), std::nullopt);
    EXPECT_EQ(book.Title(), "tv.chm");
}

INSTANTIATE_TEST_SUITE_P(Files, NoHelpFile,
    ::testing::Values(std::nullopt, "", "<html><title>Ne CHM</title></html>", "ITSF\3\0\0\0"),
    [](const auto& info) { return info.param ? testing::TestName(*info.param) : std::string("Missing"); });

} // namespace
} // namespace tumsvaldis::viewer
