// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::viewer {

// A topic of a help file's contents: its name, the link to its page as the contents give it (empty
// for a heading without a page of its own) and the topics under it.
struct Topic {
    std::string name;
    std::string page;
    std::vector<Topic> topics;

    bool operator==(const Topic&) const = default;
};

// The topics of a sitemap, and whether a part of them was left out.
struct Sitemap {
    std::vector<Topic> topics;
    bool leftOut = false;
};

// The most topics a sitemap gives, and the deepest they nest.
constexpr std::size_t kMostTopics = 2'000;
constexpr std::size_t kDeepestTopics = 16;

// The topics of a sitemap, the HTML of a help file's contents (.hhc), nested as its lists nest. Each
// sitemap object is a topic, named by its first "Name" parameter and leading to its first "Local".
// A list nested deeper than kDeepestTopics stays on the deepest level, and the topics beyond the
// first kMostTopics are left out.
Sitemap ReadSitemap(std::string_view html);

} // namespace tumsvaldis::viewer
