// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_book/help_book.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumsvaldis::viewer {

// A page that holds every word searched for: the link to it, its title, where the first word stands
// in its text, and how often the words occur there.
struct SearchHit {
    std::string page;
    std::string title;
    std::string excerpt;
    std::size_t occurrences = 0;

    bool operator==(const SearchHit&) const = default;
};

// The text of a help file's pages, searched for words. The pages are read once, in the order of
// Pages(), each up to kLargestPage bytes and all of them up to kSearchedBytes; the rest is left out.
class PageSearch {
public:
    static constexpr std::size_t kSearchedBytes = std::size_t {16} << 20U;
    // The words searched for: the first kMostWords, each cut to kLongestWord bytes.
    static constexpr std::size_t kMostWords = 8;
    static constexpr std::size_t kLongestWord = 64;
    static constexpr std::size_t kLongestExcerpt = 160;

    explicit PageSearch(const HelpBook& book);

    // The pages whose text holds each of the words (parted by white space), without regard to the
    // case of Latin letters; a word matches the start, middle or end of a word ("sezon" finds
    // "sezonas"). The pages where the words occur most often come first, the rest in the order of
    // Pages(). Nothing for no words.
    std::vector<SearchHit> Find(std::string_view words) const;

    bool LeftOut() const { return leftOut_; }

private:
    struct Page {
        std::string link;
        std::string title;
        std::string text;
        std::string folded;
    };

    std::vector<Page> pages_;
    bool leftOut_ = false;
};

// The UTF-8 text with each upper-case letter of Latin script (ASCII, Latin-1 and Latin Extended-A,
// which hold the Latvian letters) in lower case; each letter keeps its length in bytes.
std::string FoldedCase(std::string_view text);

} // namespace tumsvaldis::viewer
