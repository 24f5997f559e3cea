// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/page_search.h"

#include "common/plain_text.h"
#include "help_book/html_markup.h"
#include "help_book/page_fit.h"
#include "help_book/page_links.h"
#include "help_book/page_text.h"

#include <algorithm>

namespace tumsvaldis::viewer {

namespace {

// How much of the text before the first word an excerpt shows.
constexpr std::size_t kExcerptLead = 40;
constexpr std::string_view kEllipsis = "…";

// UTF-8 continuation bytes have the form 10xxxxxx: in "ā", C4 81, the second byte masked with C0
// gives 80.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The lower-case letter of an upper-case one of Latin-1 or Latin Extended-A, else the letter itself.
char32_t LowerLatin(char32_t letter)
{
    const auto isEven = [letter] { return letter % 2 == 0; };
    if ((letter >= U'\u00C0' && letter <= U'\u00DE' && letter != U'\u00D7')) {
        return letter + 0x20;
    }
    // In these two ranges the capital has the even number and its small letter the next one, as in
    // U+0100 and U+0101; the two ranges after them have odd capitals, as in U+017D and U+017E.
    if (((letter >= U'\u0100' && letter <= U'\u0137') || (letter >= U'\u014A' && letter <= U'\u0177'))
        && isEven()) {
        return letter + 1;
    }
    if (((letter >= U'\u0139' && letter <= U'\u0148') || (letter >= U'\u0179' && letter <= U'\u017E'))
        && !isEven()) {
        return letter + 1;
    }
    // U+0178 has its small letter back in Latin-1; both take two bytes in UTF-8, as FoldedCase
    // needs.
    return letter == U'\u0178' ? U'\u00FF' : letter;
}

std::vector<std::string> SearchWords(std::string_view words)
{
    std::vector<std::string> found;
    const std::string folded = FoldedCase(words);
    std::size_t at = 0;
    while (found.size() < PageSearch::kMostWords
        && (at = folded.find_first_not_of(" \t\r\n", at)) != std::string::npos) {
        const std::size_t end = std::min(folded.find_first_of(" \t\r\n", at), folded.size());
        found.emplace_back(
            Utf8Prefix(std::string_view(folded).substr(at, end - at), PageSearch::kLongestWord));
        at = end;
    }
    // An empty word must not reach Occurrences: its search would go on from the same position for
    // ever.
    std::erase(found, std::string {});
    return found;
}

std::size_t Occurrences(std::string_view text, std::string_view word)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + word.size())) {
        ++count;
    }
    return count;
}

// The text around a word at `at`, from the start of a word before it, and cut after a word.
std::string Excerpt(std::string_view text, std::size_t at)
{
    std::size_t start = at > kExcerptLead ? at - kExcerptLead : 0;
    if (start > 0) {
        const std::size_t space = text.find(' ', start);
        // npos is never below `at`, so without a space before the word the start stays put and may
        // fall inside a character, which the next loop steps out of.
        start = space < at ? space + 1 : start;
    }
    while (start < at && IsContinuationByte(text[start])) {
        ++start;
    }
    std::string_view shown = Utf8Prefix(text.substr(start), PageSearch::kLongestExcerpt);
    const std::size_t space = shown.rfind(' ');
    // Drops a last, perhaps broken word, but only when text was cut off and the space lies behind
    // the searched word's start, so that the word itself stays in the excerpt.
    if (shown.size() < text.size() - start && space != std::string_view::npos && space > at - start) {
        shown = shown.substr(0, space);
    }
    std::string excerpt = start > 0 ? std::string(kEllipsis) : std::string {};
    excerpt += shown;
    if (start + shown.size() < text.size()) {
        excerpt += kEllipsis;
    }
    return excerpt;
}

} // namespace

std::string FoldedCase(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xC2U && lead <= 0xDFU && at + 1 < text.size() && IsContinuationByte(text[at + 1])) {
            // Two-byte letters are unpacked, lowered and packed again: C4 80 is U+0100, becomes
            // U+0101 and is written as C4 81.
            const char32_t letter
                = LowerLatin(((lead & 0x1FU) << 6U) | (static_cast<unsigned char>(text[at + 1]) & 0x3FU));
            folded += static_cast<char>(0xC0U | (letter >> 6U));
            folded += static_cast<char>(0x80U | (letter & 0x3FU));
            ++at;
        } else {
            folded += LowerAscii(text[at]);
        }
    }
    return folded;
}

PageSearch::PageSearch(const HelpBook& book)
{
    std::size_t readBytes = 0;
    for (const std::string& link : book.Pages()) {
        // Checked before a page is read, so the last page is still taken up to its own limit and
        // the total can pass kSearchedBytes by less than kLargestPage.
        if (readBytes >= kSearchedBytes) {
            leftOut_ = true;
            break;
        }
        const std::string path = ResolveLink("/", link).value_or(PagePlace {}).path;
        const std::string html = book.PageHtml(path).value_or("");
        const std::string_view fitted = Utf8Prefix(html, kLargestPage);
        leftOut_ = leftOut_ || fitted.size() < html.size();
        readBytes += fitted.size();
        const std::string title = PageTitle(fitted);
        std::string text = PageText(fitted);
        std::string folded = FoldedCase(text);
        // A page without a title shows its path without the leading slash; min keeps substr within
        // an empty path, where position 1 would throw.
        pages_.push_back({link, title.empty() ? path.substr(std::min<std::size_t>(1, path.size())) : title,
            std::move(text), std::move(folded)});
    }
}

std::vector<SearchHit> PageSearch::Find(std::string_view words) const
{
    const std::vector<std::string> searched = SearchWords(words);
    std::vector<SearchHit> hits;
    for (const Page& page : pages_) {
        std::size_t occurrences = 0;
        bool holdsEach = !searched.empty();
        for (const std::string& word : searched) {
            const std::size_t count = Occurrences(page.folded, word);
            holdsEach = holdsEach && count > 0;
            occurrences += count;
        }
        if (holdsEach) {
            // The position found in the folded text serves for the original too, because
            // FoldedCase keeps byte lengths. holdsEach ensures that the first word is there.
            hits.push_back(
                {page.link, page.title, Excerpt(page.text, page.folded.find(searched.front())), occurrences});
        }
    }
    // Being stable, the sort leaves pages with equal counts in their order: counts 2, 5, 2 come
    // out as 5, then the first 2, then the second.
    std::ranges::stable_sort(hits, std::ranges::greater {}, &SearchHit::occurrences);
    return hits;
}

} // namespace tumsvaldis::viewer
