// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/page_links.h"

#include "common/plain_text.h"
#include "common/whole_number.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace tumsvaldis::viewer {

namespace {

// Turns an href on a page into a page path and an anchor inside the help file, and turns such a
// place back into a link. ResolveLink takes the path out of a help-file link first, then refuses
// links with another scheme, and only then parts path from anchor, joins the path to the page's
// folder and decodes both. LinkTo escapes the characters that this parting and decoding would act
// on.
constexpr std::array<std::string_view, 3> kInsideFileSchemes {"ms-its:", "its:", "mk:@msitstore:"};
// Between the help file's name and the path in it.
constexpr std::string_view kFileSeparator = "::";
// What LinkTo escapes: what would otherwise end the path or start an escape.
constexpr std::string_view kEscaped = "%#?";

// Only letters, digits, "+", "-" and "." may stand before the first colon, and a letter must lead:
// "mailto:x" has a scheme, while "a/b:c.html" is a path because of its slash.
bool HasScheme(std::string_view link)
{
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0
        || std::isalpha(static_cast<unsigned char>(link.front())) == 0) {
        return false;
    }
    return std::ranges::all_of(link.substr(0, colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    });
}

// The path part of a link into a help file, from the file's root; nothing when the link is not one.
std::optional<std::string> InsideFilePath(std::string_view link)
{
    const bool inside = std::ranges::any_of(kInsideFileSchemes, [link](std::string_view scheme) {
        return link.size() >= scheme.size() && EqualIgnoringAsciiCase(link.substr(0, scheme.size()), scheme);
    });
    // In "ms-its:book.chm::/a.html" the path is what follows the first "::", here "/a.html". A
    // link with such a scheme but no separator gives nothing here, and HasScheme then makes
    // ResolveLink refuse it.
    const std::size_t separator = link.find(kFileSeparator);
    if (!inside || separator == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view path = link.substr(separator + kFileSeparator.size());
    return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
}

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Near the end of the text substr gives fewer than two characters, so "100%" and "%2" keep
        // their percent sign as written.
        const std::string_view digits = text[at] == '%' ? text.substr(at + 1, 2) : std::string_view();
        const auto byte = digits.size() == 2 ? WholeNumber<unsigned char>(digits, 16) : std::nullopt;
        if (byte) {
            decoded += static_cast<char>(*byte);
            at += 2;
            continue;
        }
        decoded += text[at];
    }
    return decoded;
}

// The path with "." and ".." resolved and every backslash a slash; ".." never leaves the root.
std::string Normalised(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    std::vector<std::string_view> segments;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view {} : rest.substr(slash + 1);
        if (segment == "..") {
            if (!segments.empty()) {
                segments.pop_back();
            }
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
    }
    std::string normalised;
    for (const std::string_view segment : segments) {
        normalised += '/';
        normalised += segment;
    }
    return normalised.empty() ? "/" : normalised;
}

std::string PercentEncoded(std::string_view text)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (kEscaped.find(c) == std::string_view::npos) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return encoded;
}

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the folder is empty;
// "/a/b.html" gives "/a/".
std::string_view Folder(std::string_view page) { return page.substr(0, page.rfind('/') + 1); }

} // namespace

std::optional<PagePlace> ResolveLink(std::string_view fromPage, std::string_view href)
{
    std::string link(Trimmed(href));
    if (std::optional<std::string> inside = InsideFilePath(link)) {
        link = std::move(*inside);
    } else if (HasScheme(link)) {
        return std::nullopt;
    }
    const std::size_t hash = link.find('#');
    const std::string anchor = hash == std::string::npos ? std::string {} : link.substr(hash + 1);
    // npos is the largest value, so min picks whichever mark comes first, or the whole link:
    // "a.html?x#y" gives "a.html", and a "?" after the "#" stays in the anchor.
    std::string path = link.substr(0, std::min(hash, link.find('?')));
    if (path.empty()) {
        path = fromPage;
    } else if (!path.starts_with('/') && !path.starts_with('\\')) {
        path = std::string(Folder(fromPage)) + path;
    }
    // Decoding waits until the link is cut, so "%23" becomes a "#" in the name instead of starting
    // an anchor, and it comes before Normalised, so that "%2E%2E" counts as "..".
    return PagePlace {Normalised(PercentDecoded(path)), PercentDecoded(anchor)};
}

std::string LinkTo(const PagePlace& place)
{
    std::string link = PercentEncoded(place.path);
    if (!place.anchor.empty()) {
        link += '#' + PercentEncoded(place.anchor);
    }
    return link;
}

} // namespace tumsvaldis::viewer
