// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's reader, from whatever a help file holds: its archive's every file, and the book
// made of it, its contents and the pages they lead to, within the reader's bounds.
#include "viewer/chm_archive.h"
#include "viewer/help_book.h"
#include "viewer/html_markup.h"
#include "viewer/page_links.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tumsvaldis::viewer;

void Check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

void ReadEveryFile(const std::string& bytes)
{
    const ChmArchive archive(bytes);
    for (const std::string& path : archive.FilePaths()) {
        Check(archive.Holds(path));
        const std::optional<std::string> content = archive.Read(path);
        Check(content.has_value() || archive.LeftOut());
        Check(!content || content->size() <= ChmArchive::kLargestEntry);
    }
}

// Walks the contents without recursion, as deep as they are, and reads each topic's page.
void ReadTheContents(const HelpBook& book)
{
    std::vector<std::pair<const std::vector<Topic>*, std::size_t>> levels {{&book.Contents(), 1}};
    std::size_t topics = 0;
    while (!levels.empty()) {
        const auto [level, depth] = levels.back();
        levels.pop_back();
        for (const Topic& topic : *level) {
            Check(depth <= kDeepestTopics);
            ++topics;
            if (!topic.page.empty()) {
                const std::optional<PagePlace> place = ResolveLink("/", topic.page);
                Check(place && book.Holds(place->path));
                PageTitle(book.PageHtml(place->path).value_or(""));
            }
            levels.emplace_back(&topic.topics, depth + 1);
        }
    }
    Check(topics <= kMostTopics);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadEveryFile(bytes);
    const HelpBook book("tv.chm", bytes);
    ReadTheContents(book);
    if (!book.HomePage().empty()) {
        book.PageHtml(ResolveLink("/", book.HomePage()).value_or(PagePlace {}).path);
    }
    return 0;
}
