// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/page_fit.h"

#include "common/plain_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <optional>
#include <vector>

namespace tumsvaldis::viewer {

namespace {

// Elements that nest no others in a page's layout: empty ones and those HTML ends by themselves.
constexpr std::array<std::string_view, 21> kFlatElements {"area", "base", "br", "col", "dd", "dt", "embed",
    "hr", "img", "input", "li", "link", "meta", "option", "p", "param", "source", "td", "th", "tr", "wbr"};

struct TagStart {
    std::string name;
    bool closing = false;
};

// The tag that starts at `at` ("<name" or "</name"), if one does.
std::optional<TagStart> TagAt(std::string_view html, std::size_t at)
{
    TagStart tag;
    std::size_t name = at + 1;
    if (name < html.size() && html[name] == '/') {
        tag.closing = true;
        ++name;
    }
    const auto isNameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::size_t end = name;
    while (end < html.size() && isNameCharacter(html[end])) {
        tag.name += LowerAscii(html[end++]);
    }
    if (tag.name.empty() || std::isalpha(static_cast<unsigned char>(tag.name.front())) == 0) {
        return std::nullopt;
    }
    return tag;
}

bool Nests(const std::string& name) { return std::ranges::find(kFlatElements, name) == kFlatElements.end(); }

// Follows the elements open at each tag; false when the tag would open one too many.
class Nesting {
public:
    bool Take(const TagStart& tag)
    {
        if (!Nests(tag.name)) {
            return true;
        }
        if (tag.closing) {
            const auto open = std::find(open_.rbegin(), open_.rend(), tag.name);
            if (open != open_.rend()) {
                open_.erase(std::next(open).base(), open_.end());
            }
            return true;
        }
        open_.push_back(tag.name);
        return open_.size() <= kDeepestNesting;
    }

private:
    std::vector<std::string> open_;
};

} // namespace

FittedPage FitPage(std::string_view html)
{
    const std::string_view shown = html.substr(0, kLargestPage);
    Nesting nesting;
    std::size_t tags = 0;
    for (std::size_t at = shown.find('<'); at != std::string_view::npos; at = shown.find('<', at + 1)) {
        const std::optional<TagStart> tag = TagAt(shown, at);
        if (tag && (++tags > kMostTags || !nesting.Take(*tag))) {
            return {std::string(shown.substr(0, at)), true};
        }
    }
    return {std::string(shown), shown.size() < html.size()};
}

} // namespace tumsvaldis::viewer
