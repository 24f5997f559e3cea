// SPDX-License-Identifier: GPL-3.0-or-later
// Where a link of a help page leads: inside the file, from the page's folder or the file's root, by
// HTML Help's own schemes, or out of the file, where the viewer does not follow it.
#include "help_book/page_links.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tumsvaldis::viewer {

// Outside the unnamed namespace, so that GoogleTest finds it for a place inside an optional as
// well.
void PrintTo(const PagePlace& place, std::ostream* out) { *out << place.path << '#' << place.anchor; }

namespace {

struct LinkCase {
    std::string fromPage;
    std::string href;
    // No value means that the link leads out of the file.
    std::optional<PagePlace> place;
};

void PrintTo(const LinkCase& testCase, std::ostream* out)
{
    *out << testCase.fromPage << ' ' << testCase.href;
}

class ResolveLinkTest : public ::testing::TestWithParam<LinkCase> { };

// GoogleTest needs a different name for each case of a suite, so the name is made of the page and
// the link together.
std::string LinkCaseName(const ::testing::TestParamInfo<LinkCase>& info)
{
    return testing::TestName(info.param.fromPage + " " + info.param.href);
}

TEST_P(ResolveLinkTest, LeadsToItsPlace)
{
    EXPECT_EQ(ResolveLink(GetParam().fromPage, GetParam().href), GetParam().place) << GetParam().href;
}

// Relative links start from the folder of `fromPage`, and an empty page counts as the root. Steps
// up stop at the root: from /a/b/ four of them still give /x.html. Percent escapes are decoded in
// path and anchor alike, so %C4%93 becomes "ē"; a query is dropped, backslashes become slashes,
// and white space at the ends is ignored. After HTML Help's schemes, written in any letter case,
// the path is what follows the double colon, taken from the root even without its slash.
INSTANTIATE_TEST_SUITE_P(InsideTheFile, ResolveLinkTest,
    ::testing::Values(LinkCase {"/index.html", "sezona.html", PagePlace {"/sezona.html", ""}},
        LinkCase {"/nodala/lapa.html", "../sakums.html#beigas", PagePlace {"/sakums.html", "beigas"}},
        LinkCase {"/nodala/lapa.html", "cita.html", PagePlace {"/nodala/cita.html", ""}},
        LinkCase {"/nodala/lapa.html", "/sakums.html", PagePlace {"/sakums.html", ""}},
        LinkCase {"/index.html", "#beigas", PagePlace {"/index.html", "beigas"}},
        LinkCase {"/index.html", "", PagePlace {"/index.html", ""}},
        LinkCase {"/a/b/c.html", "../../../../x.html", PagePlace {"/x.html", ""}},
        LinkCase {"/index.html", "./mape/./x.html", PagePlace {"/mape/x.html", ""}},
        LinkCase {
            "/index.html", "mana%20lapa.html#m%C4%93r%C4%B7is", PagePlace {"/mana lapa.html", "mērķis"}},
        LinkCase {"/index.html", "mape\\x.html", PagePlace {"/mape/x.html", ""}},
        LinkCase {"/index.html", "x.html?jautajums=1#a", PagePlace {"/x.html", "a"}},
        LinkCase {"/index.html", "  sezona.html\t", PagePlace {"/sezona.html", ""}},
        LinkCase {"", "index.html", PagePlace {"/index.html", ""}},
        LinkCase {"/index.html", "ms-its:tv.chm::/pakapes.html", PagePlace {"/pakapes.html", ""}},
        LinkCase {"/mape/x.html", "MS-ITS:tv.chm::/pakapes.html", PagePlace {"/pakapes.html", ""}},
        LinkCase {"/index.html", "mk:@MSITStore:C:\\paligs\\tv.chm::/pakapes.html#t",
            PagePlace {"/pakapes.html", "t"}},
        LinkCase {"/index.html", "its:tv.chm::pogas.html", PagePlace {"/pogas.html", ""}}),
    LinkCaseName);

// The drive letter of a Windows path reads like a scheme and leads out as well. In the last case
// the scheme is a known one, but without a double colon no page is named.
INSTANTIATE_TEST_SUITE_P(OutOfTheFile, ResolveLinkTest,
    ::testing::Values(LinkCase {"/index.html", "http://example.org/", std::nullopt},
        LinkCase {"/index.html", "https://example.org/sezona.html", std::nullopt},
        LinkCase {"/index.html", "mailto:autors@example.org", std::nullopt},
        LinkCase {"/index.html", "javascript:alert(1)", std::nullopt},
        LinkCase {"/index.html", "file:///etc/passwd", std::nullopt},
        LinkCase {"/index.html", "C:\\palīgs\\tv.chm", std::nullopt},
        LinkCase {"/index.html", "ms-its:cits.chm", std::nullopt}),
    LinkCaseName);

class LinkToTest : public ::testing::TestWithParam<PagePlace> { };

TEST_P(LinkToTest, LeadsBackToThePlace)
{
    // The link is resolved from a page in an unrelated folder, so LinkTo has to write the path
    // from the root; a relative one would end up under /cits.
    EXPECT_EQ(ResolveLink("/cits/lapa.html", LinkTo(GetParam())), GetParam());
}

// Several places hold characters that mean something in a link. Left as they are, a question mark
// would start a query and be dropped, a number sign would begin the anchor too early, and a
// percent sign could be taken for an escape.
INSTANTIATE_TEST_SUITE_P(Places, LinkToTest,
    ::testing::Values(PagePlace {"/sezona.html", ""}, PagePlace {"/nodala/lapa.html", "beigas"},
        PagePlace {"/100%.html", "50%"}, PagePlace {"/kas?.html", "#1"}, PagePlace {"/mana lapa.html", ""},
        PagePlace {"/līderis.html", "ā"}),
    [](const auto& info) { return testing::TestName(LinkTo(info.param)); });

// The round trip above would also succeed if every character were escaped; this holds plain paths
// to their readable form.
TEST(LinkTo, WritesAPlainPathAsItIs)
{
    EXPECT_EQ(LinkTo({"/nodala/lapa.html", "beigas"}), "/nodala/lapa.html#beigas");
}

} // namespace
} // namespace tumsvaldis::viewer
