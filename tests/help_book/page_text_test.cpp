// SPDX-License-Identifier: GPL-3.0-or-later
// The text a reader sees on a page, as the search reads it, and UTF-8 text cut between letters.
#include "help_book/page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tumsvaldis::viewer {
namespace {

// The name becomes part of the GoogleTest test name, so it may hold only ASCII letters, digits and
// underscores and must differ from the other rows' names.
struct TextCase {
    std::string name;
    std::string html;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct
// as raw bytes.
void PrintTo(const TextCase& testCase, std::ostream* out) { *out << testCase.name; }

class PageTextTest : public ::testing::TestWithParam<TextCase> { };

TEST_P(PageTextTest, IsWhatAReaderSees) { EXPECT_EQ(PageText(GetParam().html), GetParam().text); }

// Block tags part words and inline tags do not: two paragraphs give "spēle ir" with one space,
// while the u element around "I" still gives "Izdarīt". A less-than sign with a space after it
// stays text, and an unended tag, script or comment hides the rest of the page.
INSTANTIATE_TEST_SUITE_P(Pages, PageTextTest,
    ::testing::Values(
        TextCase {"BlocksPartWords", "<p>Viena spēle</p><p>ir sezona</p>", "Viena spēle ir sezona"},
        TextCase {"InlineElementsJoinWords", "<p><u>I</u>zdarīt <B>no</B>ziegumu</p>", "Izdarīt noziegumu"},
        TextCase {"TitleKeptHiddenPartsSkipped",
            "<head><title>Sezona</title><style>p { color: red }</style></head>"
            "<body><SCRIPT>if (a<b) x('</p>');</SCRIPT>Teksts</body>",
            "Sezona Teksts"},
        TextCase {"CommentSkipped", "<!-- <p>slēpts</p> -->Redzams<!doctype html>", "Redzams"},
        TextCase {"ReferencesDecoded", "R&amp;D &lt;b&gt;&#257;", "R&D <b>ā"},
        TextCase {"ALessThanSignIsText", "a < b un c </ d", "a < b un c </ d"},
        TextCase {"WhiteSpaceCollapsed", "  <p>vārds\n\t  otrs  </p>\r\n", "vārds otrs"},
        TextCase {"UnendedTagEndsTheText", "teksts <a href=\"x", "teksts"},
        TextCase {"UnendedScriptHidesTheRest", "teksts <script>slēpts", "teksts"},
        TextCase {"UnendedComment", "teksts <!-- slēpts", "teksts"}, TextCase {"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

struct PrefixCase {
    std::string text;
    // Counted in bytes, not letters: "Ļ" takes two and "€" three.
    std::size_t most;
    std::string prefix;
};

TEST(Utf8Prefix, NeverCutsALetterInTwo)
{
    // For "ĻĻ" and 3 bytes, the third byte is only half of the second letter, so the cut steps
    // back to 2; "€x" with 2 steps back to nothing.
    for (const PrefixCase& row : {PrefixCase {"abc", 5, "abc"}, PrefixCase {"abc", 2, "ab"},
             PrefixCase {"ĻĻ", 3, "Ļ"}, PrefixCase {"aĻ", 2, "a"}, PrefixCase {"Ļ", 1, ""},
             PrefixCase {"€x", 2, ""}, PrefixCase {"€x", 3, "€"}, PrefixCase {"", 0, ""}}) {
        EXPECT_EQ(Utf8Prefix(row.text, row.most), row.prefix) << row.text << " to " << row.most;
    }
}

} // namespace
} // namespace tumsvaldis::viewer
