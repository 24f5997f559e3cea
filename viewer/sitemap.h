#pragma once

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

// The topics of a sitemap, the HTML of a help file's contents (.hhc), nested as its lists nest. Each
// sitemap object is a topic, named by its first "Name" parameter and leading to its first "Local".
std::vector<Topic> ReadSitemap(std::string_view html);

} // namespace tumsvaldis::viewer
