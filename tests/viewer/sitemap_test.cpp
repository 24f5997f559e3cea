// The contents of a help file as its sitemap gives them: topics nested as the lists nest.
#include "viewer/sitemap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumsvaldis::viewer {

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

std::string Entry(const std::string& name, const std::string& page)
{
    return R"(<li><object type="text/sitemap"><param name="Name" value=")" + name
        + R"("><param name="Local" value=")" + page + R"("></object>)";
}

struct SitemapCase {
    std::string name;
    std::string html;
    std::vector<Topic> topics;
};

void PrintTo(const SitemapCase& testCase, std::ostream* out) { *out << testCase.name; }

class ReadSitemapTest : public ::testing::TestWithParam<SitemapCase> { };

TEST_P(ReadSitemapTest, NestsTheTopicsAsTheListsNest)
{
    EXPECT_EQ(ReadSitemap(GetParam().html), GetParam().topics);
}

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

} // namespace
} // namespace tumsvaldis::viewer
