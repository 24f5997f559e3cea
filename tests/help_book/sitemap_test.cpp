// SPDX-License-Identifier: GPL-3.0-or-later
// The contents of a help file as its sitemap gives them: topics nested as the lists nest.
#include "help_book/sitemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tumsvaldis::viewer {

// Stands outside the unnamed namespace because argument-dependent lookup, by which GoogleTest
// finds a printer, does not look into an unnamed namespace nested in the type's own one. It calls
// itself for the inner topics, so a tree prints as {Viens -> 1.html {Divi -> 2.html}}.
void PrintTo(const Topic& topic, std::ostream* out)
{
    *out << '{' << topic.name << " -> " << topic.page;
    for (const Topic& inner : topic.topics) {
        *out << ' ';
        PrintTo(inner, out);
    }
    *out << '}';
}

namespace {

// The list item is left open, so a list that follows directly belongs to this topic. Both texts
// are pasted in as they are: a quote mark in either would end the attribute early.
std::string Entry(const std::string& name, const std::string& page)
{
    return R"(<li><object type="text/sitemap"><param name="Name" value=")" + name
        + R"("><param name="Local" value=")" + page + R"("></object>)";
}

struct SitemapCase {
    std::string name;
    std::string html;
    // The whole expected tree; the comparison covers names, pages, order and nesting at once.
    std::vector<Topic> topics;
};

void PrintTo(const SitemapCase& testCase, std::ostream* out) { *out << testCase.name; }

class ReadSitemapTest : public ::testing::TestWithParam<SitemapCase> { };

TEST_P(ReadSitemapTest, NestsTheTopicsAsTheListsNest)
{
    const Sitemap sitemap = ReadSitemap(GetParam().html);
    EXPECT_EQ(sitemap.topics, GetParam().topics);
    // Rows of this suite must stay within both bounds, kDeepestTopics and kMostTopics, or this
    // check fails even when the tree is right.
    EXPECT_FALSE(sitemap.leftOut);
}

// A list opened after an entry holds that entry's inner topics. In ThreeLevelsAndBack two lists
// end after "Trīs", so "Četri" lands beside "Viens" on the top level, not beside "Divi".
INSTANTIATE_TEST_SUITE_P(Sitemaps, ReadSitemapTest,
    ::testing::Values(
        SitemapCase {"TwoLevels",
            "<ul>" + Entry("Tumsvaldis", "index.html") + "<ul>" + Entry("Sezona", "sezona.html")
                + Entry("Pakāpes", "pakapes.html") + "</ul></ul>",
            {{"Tumsvaldis", "index.html", {{"Sezona", "sezona.html", {}}, {"Pakāpes", "pakapes.html", {}}}}}},
        SitemapCase {"ThreeLevelsAndBack",
            "<ul>" + Entry("Viens", "1.html") + "<ul>" + Entry("Divi", "2.html") + "<ul>"
                + Entry("Trīs", "3.html") + "</ul></ul>" + Entry("Četri", "4.html") + "</ul>",
            {{"Viens", "1.html", {{"Divi", "2.html", {{"Trīs", "3.html", {}}}}}}, {"Četri", "4.html", {}}}},
        // A heading without a page of its own, and parameters in any case, the first of each kept.
        SitemapCase {"HeadingAndParametersInAnyCase",
            R"(<UL><LI><OBJECT type="text/sitemap"><PARAM NAME="name" VALUE="Nodaļa">)"
            R"(<param name="Name" value="Otrs"></OBJECT><UL>)"
                + Entry("Lapa", "lapa.html") + "</UL></UL>",
            {{"Nodaļa", "", {{"Lapa", "lapa.html", {}}}}}},
        // The file's own settings are no topic; a list before any topic stays on the top level.
        SitemapCase {"SettingsAndAListBeforeAnyTopic",
            R"(<object type="text/site properties"><param name="Window Styles" value="0x800025"></object>)"
            "<ul><ul>"
                + Entry("Viens", "1.html") + "</ul></ul>",
            {{"Viens", "1.html", {}}}},
        // A stray end of a list never leaves the top level.
        SitemapCase {"StrayEndsOfLists",
            "</ul></ul>" + Entry("Viens", "1.html") + "<ul>" + Entry("Divi", "2.html"),
            {{"Viens", "1.html", {{"Divi", "2.html", {}}}}}},
        SitemapCase {"References",
            R"(<ul><li><object type="text/sitemap"><param name="Name" value="R&amp;D"></object></ul>)",
            {{"R&D", "", {}}}},
        SitemapCase {"NoLists", "<html><body></body></html>", {}}, SitemapCase {"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

// An empty list has depth 0, so a topic without inner ones adds 1; the tree of the TwoLevels row
// has depth 2. The recursion goes as deep as the tree, which the reader is expected to have
// bounded.
std::size_t Depth(const std::vector<Topic>& topics)
{
    std::size_t depth = 0;
    for (const Topic& topic : topics) {
        depth = std::max(depth, 1 + Depth(topic.topics));
    }
    return depth;
}

// Counts this level first and then what lies below: for ThreeLevelsAndBack 2 on top, 1 under
// "Viens" and 1 under "Divi" make 4.
std::size_t Count(const std::vector<Topic>& topics)
{
    std::size_t count = topics.size();
    for (const Topic& topic : topics) {
        count += Count(topic.topics);
    }
    return count;
}

// No list is ever closed, so each entry goes one level below the one before it, and the topics
// number the same as the levels.
std::string Nested(std::size_t levels)
{
    std::string html;
    for (std::size_t level = 0; level < levels; ++level) {
        html += "<ul>" + Entry("Līmenis", "lapa.html");
    }
    return html;
}

// One list is opened for all entries, so they are siblings and the depth stays 1 however many
// there are.
std::string Flat(std::size_t topics)
{
    std::string html = "<ul>";
    for (std::size_t topic = 0; topic < topics; ++topic) {
        html += Entry("Tēma", "lapa.html");
    }
    return html;
}

struct BoundCase {
    std::string name;
    std::string html;
    std::size_t depth;
    std::size_t count;
};

void PrintTo(const BoundCase& testCase, std::ostream* out) { *out << testCase.name; }

class SitemapBoundsTest : public ::testing::TestWithParam<BoundCase> { };

// Topics nested too deep stay on the deepest level, and those beyond the most are left out; either
// is said.
TEST_P(SitemapBoundsTest, KeepsWhatFitsAndSaysWhatWasLeftOut)
{
    const Sitemap sitemap = ReadSitemap(GetParam().html);
    EXPECT_EQ(Depth(sitemap.topics), GetParam().depth);
    EXPECT_EQ(Count(sitemap.topics), GetParam().count);
    // Moving a topic up to the deepest level counts as leaving something out, even when no topic
    // is lost: HundredLevels keeps all 100 and still has to say so.
    EXPECT_TRUE(sitemap.leftOut);
}

// The rows hold only while kDeepestTopics is below 100 and kMostTopics is at least 100 and below
// 3,000. NinetyThousandLevels goes past both bounds at once, so it also shows that input nested
// this deep is read to its end. The pages are built while the suite is registered, before the
// first test runs.
INSTANTIATE_TEST_SUITE_P(Sitemaps, SitemapBoundsTest,
    ::testing::Values(BoundCase {"HundredLevels", Nested(100), kDeepestTopics, 100},
        BoundCase {"NinetyThousandLevels", Nested(90'000), kDeepestTopics, kMostTopics},
        BoundCase {"ThreeThousandTopics", Flat(3'000), 1, kMostTopics}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tumsvaldis::viewer
