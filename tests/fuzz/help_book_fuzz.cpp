// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's reader, from whatever a help file holds: its archive's every file, and the book
// made of it, its contents and the pages they lead to, its index and a search over its pages, within
// the reader's bounds.
#include "help_book/chm_archive.h"
#include "help_book/help_book.h"
#include "help_book/html_markup.h"
#include "help_book/page_links.h"
#include "help_book/page_search.h"
#include "help_book/page_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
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

void Leads(const HelpBook& book, const std::string& link)
{
    const std::optional<PagePlace> place = ResolveLink("/", link);
    Check(place && book.Holds(place->path));
}

void ReadTheIndex(const HelpBook& book)
{
    Check(book.Index().size() <= kMostTopics);
    for (const Topic& keyword : book.Index()) {
        Check(keyword.topics.empty() && keyword.name.size() <= HelpBook::kLongestKeyword);
        Leads(book, keyword.page);
    }
}

// Searches for words of its own, and for the file's first bytes as a player might type anything.
void SearchThePages(const HelpBook& book, std::string_view bytes)
{
    const PageSearch search(book);
    constexpr std::size_t kEllipses = 6;
    for (const std::string_view words :
        {std::string_view("e"), std::string_view("a TUMSVALDIS"), bytes.substr(0, 80)}) {
        const std::vector<SearchHit> hits = search.Find(words);
        Check(hits.size() <= book.Pages().size());
        for (const SearchHit& hit : hits) {
            Check(hit.occurrences > 0 && hit.excerpt.size() <= PageSearch::kLongestExcerpt + kEllipses);
            Leads(book, hit.page);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadEveryFile(bytes);
    const HelpBook book("tv.chm", bytes);
    ReadTheContents(book);
    ReadTheIndex(book);
    SearchThePages(book, bytes);
    Check(FoldedCase(bytes).size() == bytes.size());
    PageText(bytes);
    if (!book.HomePage().empty()) {
        book.PageHtml(ResolveLink("/", book.HomePage()).value_or(PagePlace {}).path);
    }
    return 0;
}
