// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumsvaldis::viewer {

// A place in a help file: the path of a page from the file's root ("/folder/page.html") and the
// anchor on it, without its "#"; no anchor is the page's top.
struct PagePlace {
    std::string path;
    std::string anchor;

    bool operator==(const PagePlace&) const = default;
};

// Where a link on the page at `fromPage` leads inside the help file. A link without a scheme leads
// from the page's folder, or from the file's root when it begins with "/", and "#anchor" alone stays
// on the page; escapes such as "%20" are decoded. HTML Help's links into a file, "ms-its:",
// "its:" and "mk:@MSITStore:" followed by "<file>::/path", lead to that path. Nothing for a link that
// leaves the file: a web or e-mail address, any other scheme.
std::optional<PagePlace> ResolveLink(std::string_view fromPage, std::string_view href);

// The link from the file's root that ResolveLink takes back to this place.
std::string LinkTo(const PagePlace& place);

} // namespace tumsvaldis::viewer
