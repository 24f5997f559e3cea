// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_book/bounded_file.h"
#include "help_book/chm_archive.h"
#include "help_book/sitemap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::viewer {

// A help file opened for viewing: its title, its first page, its contents and its pages. Links to
// pages are links from the file's root, as LinkTo writes them ("/sezona.html").
class HelpBook {
public:
    // The help file is read up to kLargestFile bytes.
    static constexpr std::size_t kLargestFile = std::size_t {8} << 20U;

    // A file that cannot be opened as a help file is not open and has no pages.
    explicit HelpBook(const std::string& path);
    // A help file's bytes, named for a title.
    HelpBook(const std::string& name, std::string bytes);

    bool IsOpen() const { return archive_.IsOpen(); }

    // The title the file gives itself, else the file's name.
    const std::string& Title() const { return title_; }

    // The link to the page shown first: the file's default page, else the first topic's; empty when
    // the file has no page.
    const std::string& HomePage() const { return home_; }

    // The file's own contents (its .hhc sitemap), else every page of the file, named by its title.
    // A topic whose link leads to no page of the file has no page.
    const std::vector<Topic>& Contents() const { return contents_; }

    // The keywords of the file's index (its .hhk sitemap) in the file's order, each leading to a page
    // of the file; one under another is named after both ("Arests, kukulis"), cut to kLongestKeyword
    // bytes. The index holds no keyword without a page and nests none.
    const std::vector<Topic>& Index() const { return index_; }
    static constexpr std::size_t kLongestKeyword = 200;

    // The links to the file's pages (.htm, .html) in the order of their paths, the first kMostTopics.
    const std::vector<std::string>& Pages() const { return pages_; }

    bool Holds(const std::string& path) const { return archive_.Holds(path); }

    // A page's HTML as UTF-8 (TextAsUtf8); nothing when the file has no such page.
    std::optional<std::string> PageHtml(const std::string& path) const;

    // A file's bytes as they are stored: a style sheet, a picture.
    std::optional<std::string> Resource(const std::string& path) const { return archive_.Read(path); }

    // Whether a part of the file was left out so far: a file or page beyond the bounds the reader
    // keeps, a part that does not read, a part of the contents too deep or too long.
    bool LeftOut() const { return leftOut_ || archive_.LeftOut(); }

private:
    HelpBook(const std::string& name, std::optional<FileStart> file);
    std::string SitemapPath(const std::string& named, std::string_view ending) const;
    Sitemap ReadLinkedSitemap(const std::string& path) const;
    void ListPages();
    void LinkPagesFrom(const std::string& sitemap, std::vector<Topic>& topics) const;
    Sitemap ContentsFromPages() const;
    std::string LinkFrom(const std::string& page, const std::string& link) const;

    ChmArchive archive_;
    std::string title_;
    std::string home_;
    std::vector<std::string> pages_;
    std::vector<Topic> contents_;
    std::vector<Topic> index_;
    bool leftOut_ = false;
};

} // namespace tumsvaldis::viewer
