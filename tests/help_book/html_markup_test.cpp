// SPDX-License-Identifier: GPL-3.0-or-later
// The markup the help viewer reads itself: the tags of a sitemap, character references, the text's
// code page and a page's title.
#include "help_book/html_markup.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumsvaldis::viewer {

// GoogleTest looks for a printer in the namespace of the printed type, so this one stands outside
// the unnamed namespace. An attribute without a value is shown with an empty one, as hidden="".
void PrintTo(const HtmlTag& tag, std::ostream* out)
{
    *out << '<' << (tag.closing ? "/" : "") << tag.name;
    for (const auto& [name, value] : tag.attributes) {
        *out << ' ' << name << "=\"" << value << '"';
    }
    *out << '>';
}

namespace {

// A piece of markup and the tags expected from it, start and end tags alike, in the order they
// stand in the text.
struct TagsCase {
    std::string html;
    std::vector<HtmlTag> tags;
};

void PrintTo(const TagsCase& testCase, std::ostream* out) { *out << testCase.html; }

class HtmlTagsTest : public ::testing::TestWithParam<TagsCase> { };

TEST_P(HtmlTagsTest, ReadsNamesAndAttributes) { EXPECT_EQ(HtmlTags(GetParam().html), GetParam().tags); }

// Names of tags and attributes come out in lower case, while values keep theirs and have their
// references decoded. Values may be in double quotes, single quotes or none, and an attribute
// without a value gets an empty one. Of two attributes with one name the first counts. Comments,
// the doctype and processing instructions yield no tags, nor does a less-than sign before a space
// or a digit. A quote that is never closed takes the rest of the text as its value.
INSTANTIATE_TEST_SUITE_P(Markup, HtmlTagsTest,
    ::testing::Values(TagsCase {R"(<param name="Name" value="Piedāvājums">)",
                          {{"param", false, {{"name", "Name"}, {"value", "Piedāvājums"}}}}},
        TagsCase {"<OBJECT Type=text/sitemap></Object>",
            {{"object", false, {{"type", "text/sitemap"}}}, {"object", true, {}}}},
        TagsCase {R"(<a href='x.html' title="a &amp; b">)",
            {{"a", false, {{"href", "x.html"}, {"title", "a & b"}}}}},
        TagsCase {R"(<img src = x.png alt="" hidden/>)",
            {{"img", false, {{"src", "x.png"}, {"alt", ""}, {"hidden", ""}}}}},
        TagsCase {
            "<p>one<b>two</b></p>", {{"p", false, {}}, {"b", false, {}}, {"b", true, {}}, {"p", true, {}}}},
        TagsCase {R"(<!DOCTYPE html><!-- <a href="no"> --><?xml version="1.0"?><br>)", {{"br", false, {}}}},
        TagsCase {"a < b and 1 <2", {}},
        TagsCase {R"(<a href="first" href="second">)", {{"a", false, {{"href", "first"}}}}},
        TagsCase {R"(<a href="never closed)", {{"a", false, {{"href", "never closed"}}}}}),
    [](const auto& info) { return testing::TestName(info.param.html); });

// Shared by the three suites below, each of which turns one string into another.
struct TextCase {
    std::string input;
    std::string expected;
};

void PrintTo(const TextCase& testCase, std::ostream* out) { *out << testCase.input; }

class CharacterReferencesTest : public ::testing::TestWithParam<TextCase> { };

TEST_P(CharacterReferencesTest, DecodesWhatItKnows)
{
    EXPECT_EQ(DecodeCharacterReferences(GetParam().input), GetParam().expected);
}

// Decimal 257 and hexadecimal 101 are the same letter, and the x may be a capital. What cannot be
// decoded stays exactly as written: an unknown name, a reference without its semicolon, the number
// 0, a negative number, one with a stray letter, and 0x110000, which is one past the last Unicode
// code point.
INSTANTIATE_TEST_SUITE_P(References, CharacterReferencesTest,
    ::testing::Values(TextCase {"a &amp; b", "a & b"}, TextCase {"&lt;p&gt;", "<p>"},
        TextCase {"&quot;x&apos;", "\"x'"}, TextCase {"&#257;&#x101;&#X100;", "āāĀ"},
        TextCase {"no&nbsp;break", "no\u00A0break"}, TextCase {"&copy; stays", "&copy; stays"},
        TextCase {"AT&T; &amp", "AT&T; &amp"}, TextCase {"&#0; &#x110000; &#12a;", "&#0; &#x110000; &#12a;"},
        TextCase {"&#-1;", "&#-1;"}),
    [](const auto& info) { return testing::TestName(info.param.input); });

class TextAsUtf8Test : public ::testing::TestWithParam<TextCase> { };

TEST_P(TextAsUtf8Test, ReadsTheHelpFilesCodePages)
{
    EXPECT_EQ(TextAsUtf8(GetParam().input), GetParam().expected);
}

// Without a declared charset the bytes decide: 0xE2 before a "p" is not valid UTF-8, so it is read
// as Windows-1257, where it is "ā". A declared charset is found in any letter case, under the name
// cp1257 too, and the declaration itself stays in the text unchanged.
INSTANTIATE_TEST_SUITE_P(CodePages, TextAsUtf8Test,
    ::testing::Values(TextCase {"Pakāpes", "Pakāpes"}, TextCase {"Pak\xE2pes", "Pakāpes"},
        // Valid UTF-8 that says it is Windows-1257 is read as the page says.
        TextCase {"<meta charset=\"Windows-1257\">\xC2\xA0", "<meta charset=\"Windows-1257\">Ā\u00A0"},
        TextCase {"content=\"text/html; CHARSET=cp1257\">\xD0", "content=\"text/html; CHARSET=cp1257\">Š"},
        TextCase {
            "content=\"text/html; charset=utf-8\">Līderis", "content=\"text/html; charset=utf-8\">Līderis"},
        TextCase {"", ""}),
    [](const auto& info) { return testing::TestName(info.param.input); });

class PageTitleTest : public ::testing::TestWithParam<TextCase> { };

TEST_P(PageTitleTest, IsTheTitleElementsText) { EXPECT_EQ(PageTitle(GetParam().input), GetParam().expected); }

// The start tag may be in capitals and have attributes. References are decoded, and line breaks
// and tabs between words become one space. A page without a title, or with one that is cut off
// anywhere before its end tag, gives an empty string, not the text read so far.
INSTANTIATE_TEST_SUITE_P(Titles, PageTitleTest,
    ::testing::Values(TextCase {"<head><title>Sākums &amp; gals</title></head>", "Sākums & gals"},
        TextCase {"<TITLE lang=lv>\n  Two\n\twords </TITLE>", "Two words"},
        TextCase {"<h1>No title</h1>", ""}, TextCase {"<title>Never closed", ""}, TextCase {"<title", ""}),
    [](const auto& info) { return testing::TestName(info.param.input); });

} // namespace
} // namespace tumsvaldis::viewer
