// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::viewer {

// A start or end tag: its name and attribute names in lower case, the attribute values with their
// character references decoded.
struct HtmlTag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;

    // The value of the attribute, empty when the tag has none.
    std::string Attribute(const std::string& attribute) const;

    bool operator==(const HtmlTag&) const = default;
};

// The tags of the markup in their order; comments and declarations are skipped.
std::vector<HtmlTag> HtmlTags(std::string_view html);

// Hands each tag of the markup to `visit` in their order, keeping none: HtmlTags without its memory.
void ForEachHtmlTag(std::string_view html, const std::function<void(const HtmlTag&)>& visit);

// The text with its named references of HTML's markup characters and the space (&amp; &lt; &gt;
// &quot; &apos; &nbsp;) and its numeric references as UTF-8; any other reference stays as written.
std::string DecodeCharacterReferences(std::string_view text);

// The text of a help file as UTF-8. Help files are written in the code page of their language, a
// Latvian one in Windows-1257, or in UTF-8: text that says it is Windows-1257 or that is not valid
// UTF-8 is read as Windows-1257.
std::string TextAsUtf8(std::string_view bytes);

// The text with each run of white space one space, and none at either end.
std::string CollapsedWhiteSpace(std::string_view text);

// The page's title: the text of its title element with its references decoded and each run of white
// space one space; empty when it has none.
std::string PageTitle(std::string_view html);

} // namespace tumsvaldis::viewer
