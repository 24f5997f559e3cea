// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/page_text.h"

#include "common/plain_text.h"
#include "help_book/html_markup.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tumsvaldis::viewer {

namespace {

// Turns a page's HTML into the plain text a reader sees, and cuts UTF-8 text to a byte limit.
// PageText walks the page once: it copies the text before each '<', then uses TagName and
// MarkupEnd to decide whether markup starts there and where to go on. The collected text is never
// scanned again for tags, and its white space is collapsed only at the end, so the walk may add
// spaces freely.
constexpr std::array<std::string_view, 20> kInlineElements {"a", "abbr", "b", "big", "cite", "code", "em",
    "font", "i", "kbd", "mark", "q", "s", "small", "span", "strong", "sub", "sup", "tt", "u"};
constexpr std::array<std::string_view, 2> kHiddenElements {"script", "style"};

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so the top two bits alone
// tell them apart.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// Tries only the places where a '<' stands, so `part` has to start with one.
std::size_t FindIgnoringCase(std::string_view text, std::string_view part, std::size_t from)
{
    for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (EqualIgnoringAsciiCase(text.substr(at, part.size()), part)) {
            return at;
        }
    }
    return std::string_view::npos;
}

// The name of the tag that starts at `at`, in lower case; empty for a comment or declaration.
std::string TagName(std::string_view html, std::size_t at)
{
    std::size_t start = at + 1;
    if (start < html.size() && html[start] == '/') {
        ++start;
    }
    std::string name;
    // The cast matters: std::isalnum is undefined for a negative char, which a byte of UTF-8 text
    // can be. The name stops at the first byte that is not a letter or digit, so "<h1 id=x>" gives
    // "h1".
    for (std::size_t i = start; i < html.size() && std::isalnum(static_cast<unsigned char>(html[i])) != 0;
         ++i) {
        name += LowerAscii(html[i]);
    }
    return name;
}

// Where the markup that starts at `at` ends, past a comment or a hidden element's content.
std::size_t MarkupEnd(std::string_view html, std::size_t at, const std::string& name)
{
    if (html.substr(at).starts_with("<!--")) {
        // A comment that is never closed takes the rest of the page with it.
        const std::size_t end = html.find("-->", at);
        return end == std::string_view::npos ? html.size() : end + 3;
    }
    const bool opensHidden
        = html.substr(at, 2) != "</" && std::ranges::find(kHiddenElements, name) != kHiddenElements.end();
    // A script may hold '<' and '>' of its own, so the end is looked for only from its closing tag
    // on. In "<script>a>b</script>c" the text goes on at "c". Without a closing tag the rest of
    // the page is hidden.
    const std::size_t from = opensHidden ? FindIgnoringCase(html, "</" + name, at) : at;
    const std::size_t end = from == std::string_view::npos ? from : html.find('>', from);
    return end == std::string_view::npos ? html.size() : end + 1;
}

} // namespace

std::string PageText(std::string_view html)
{
    std::string text;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t tag = html.find('<', at);
        if (tag == std::string_view::npos) {
            text += DecodeCharacterReferences(html.substr(at));
            break;
        }
        // References are decoded piece by piece, after the tags are found, so "&lt;b&gt;" becomes
        // visible text and is not taken for a tag.
        text += DecodeCharacterReferences(html.substr(at, tag - at));
        const std::string name = TagName(html, tag);
        if (name.empty() && !html.substr(tag + 1).starts_with('!')
            && !html.substr(tag + 1).starts_with('?')) {
            // Not markup: "a < b", or an end tag without a name.
            text += '<';
            // Steps over the '<' alone, so that what follows it is still read as text or as the
            // next tag.
            at = tag + 1;
            continue;
        }
        // "H<sub>2</sub>O" stays "H2O", while "one<p>two" becomes "one two". A comment or
        // declaration has an empty name, which is not in the list, so it parts the text as well.
        if (std::ranges::find(kInlineElements, name) == kInlineElements.end()) {
            text += ' ';
        }
        // The end is always past `tag`, so each round moves on and the loop finishes.
        at = MarkupEnd(html, tag, name);
    }
    return CollapsedWhiteSpace(text);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t most)
{
    if (text.size() <= most) {
        return text;
    }
    std::size_t end = most;
    // text[end] is the first byte left out; if it continues a character, the cut would split that
    // character. For the bytes 61 C4 81 and a limit of 2, 81 is a continuation byte, so the cut
    // moves back to 1 and only 61 stays.
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace tumsvaldis::viewer
