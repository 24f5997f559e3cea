// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/help_book.h"

#include "common/plain_text.h"
#include "help_book/html_markup.h"
#include "help_book/page_links.h"
#include "help_book/page_text.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>

namespace tumsvaldis::viewer {

namespace {

// The entries of a help file's "#SYSTEM" record that name its parts.
constexpr std::uint16_t kContentsFile = 0;
constexpr std::uint16_t kIndexFile = 1;
constexpr std::uint16_t kDefaultTopic = 2;
constexpr std::uint16_t kTitle = 3;

constexpr std::array<std::string_view, 2> kPageEndings {".htm", ".html"};
constexpr std::string_view kContentsEnding = ".hhc";
constexpr std::string_view kIndexEnding = ".hhk";
// How much of its pages a file without contents has read for the pages' titles.
constexpr std::size_t kTitledPageBytes = std::size_t {16} << 20U;

std::uint16_t LittleEndianWord(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(
        static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8U));
}

// "#SYSTEM" holds a version of 4 bytes, then entries of a code and a length of 2 bytes each,
// little-endian, and that many bytes of data; the texts among them end in a NUL.
std::map<std::uint16_t, std::string> SystemEntries(std::string_view record)
{
    constexpr std::size_t kVersionSize = 4;
    constexpr std::size_t kEntryHeaderSize = 4;
    std::map<std::uint16_t, std::string> entries;
    for (std::size_t at = kVersionSize; at + kEntryHeaderSize <= record.size();) {
        const std::uint16_t code = LittleEndianWord(record, at);
        const std::uint16_t length = LittleEndianWord(record, at + 2);
        at += kEntryHeaderSize;
        const std::string_view data = record.substr(at, length);
        entries.try_emplace(code, data.substr(0, data.find('\0')));
        at += length;
    }
    return entries;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size()
        && EqualIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}

bool IsPage(std::string_view path)
{
    return std::ranges::any_of(
        kPageEndings, [path](std::string_view ending) { return EndsWithIgnoringCase(path, ending); });
}

std::string FirstPage(const std::vector<Topic>& topics)
{
    for (const Topic& topic : topics) {
        std::string page = topic.page.empty() ? FirstPage(topic.topics) : topic.page;
        if (!page.empty()) {
            return page;
        }
    }
    return {};
}

// The keywords that lead to a page, those under another named after it, in the sitemap's order.
void AddKeywords(std::vector<Topic>& topics, const std::string& above, std::vector<Topic>& keywords)
{
    for (Topic& topic : topics) {
        const std::string name = above.empty() ? topic.name : above + ", " + topic.name;
        topic.name = Utf8Prefix(name, HelpBook::kLongestKeyword);
        if (!topic.page.empty()) {
            keywords.push_back({topic.name, topic.page, {}});
        }
        AddKeywords(topic.topics, topic.name, keywords);
    }
}

} // namespace

HelpBook::HelpBook(const std::string& path)
    : HelpBook(std::filesystem::path(path).filename().string(), ReadFileStart(path, kLargestFile))
{ }

HelpBook::HelpBook(const std::string& name, std::string bytes)
    : HelpBook(name, FileStart {std::move(bytes)})
{ }

HelpBook::HelpBook(const std::string& name, std::optional<FileStart> file)
    : archive_(file ? std::move(file->bytes) : std::string {})
    , leftOut_(file && file->cut)
{
    const std::map<std::uint16_t, std::string> system = SystemEntries(archive_.Read("/#SYSTEM").value_or(""));
    const auto entry = [&system](std::uint16_t code) {
        const auto found = system.find(code);
        return found == system.end() ? std::string {} : found->second;
    };
    title_ = TextAsUtf8(entry(kTitle));
    if (title_.empty()) {
        title_ = name;
    }
    ListPages();
    Sitemap contents = ReadLinkedSitemap(SitemapPath(entry(kContentsFile), kContentsEnding));
    if (contents.topics.empty()) {
        contents = ContentsFromPages();
    }
    contents_ = std::move(contents.topics);
    Sitemap index = ReadLinkedSitemap(SitemapPath(entry(kIndexFile), kIndexEnding));
    AddKeywords(index.topics, {}, index_);
    leftOut_ = leftOut_ || contents.leftOut || index.leftOut;
    home_ = LinkFrom("/", entry(kDefaultTopic));
    if (home_.empty()) {
        home_ = FirstPage(contents_);
    }
}

std::optional<std::string> HelpBook::PageHtml(const std::string& path) const
{
    std::optional<std::string> bytes = archive_.Read(path);
    if (!bytes) {
        return std::nullopt;
    }
    return TextAsUtf8(*bytes);
}

// The sitemap the file names, else the first one in it with the ending; empty when there is none.
std::string HelpBook::SitemapPath(const std::string& named, std::string_view ending) const
{
    std::string path = "/" + named;
    if (!named.empty() && archive_.Holds(path)) {
        return path;
    }
    for (const std::string& file : archive_.FilePaths()) {
        if (EndsWithIgnoringCase(file, ending)) {
            return file;
        }
    }
    return {};
}

Sitemap HelpBook::ReadLinkedSitemap(const std::string& path) const
{
    Sitemap sitemap = ReadSitemap(TextAsUtf8(archive_.Read(path).value_or("")));
    LinkPagesFrom(path, sitemap.topics);
    return sitemap;
}

void HelpBook::LinkPagesFrom(const std::string& sitemap, std::vector<Topic>& topics) const
{
    for (Topic& topic : topics) {
        topic.page = LinkFrom(sitemap, topic.page);
        LinkPagesFrom(sitemap, topic.topics);
    }
}

// A page whose path no link leads to, such as "//a.html", could not be shown.
void HelpBook::ListPages()
{
    for (const std::string& file : archive_.FilePaths()) {
        std::string link = LinkFrom("/", LinkTo({file, {}}));
        if (!IsPage(file) || link.empty()) {
            continue;
        }
        if (pages_.size() == kMostTopics) {
            leftOut_ = true;
            break;
        }
        pages_.push_back(std::move(link));
    }
}

// The pages, each named by its title as far as kTitledPageBytes of pages are read for their titles,
// and after that by its path.
Sitemap HelpBook::ContentsFromPages() const
{
    Sitemap contents;
    std::size_t readBytes = 0;
    for (const std::string& link : pages_) {
        const std::string file = ResolveLink("/", link).value_or(PagePlace {}).path;
        std::string title;
        if (readBytes < kTitledPageBytes) {
            const std::string html = PageHtml(file).value_or("");
            readBytes += html.size();
            title = PageTitle(html);
        }
        contents.topics.push_back({title.empty() ? file.substr(1) : title, link, {}});
    }
    return contents;
}

// The link from the file's root to where a link on a page leads, when that is a file of the help.
std::string HelpBook::LinkFrom(const std::string& page, const std::string& link) const
{
    const std::optional<PagePlace> place = link.empty() ? std::nullopt : ResolveLink(page, link);
    return place && archive_.Holds(place->path) ? LinkTo(*place) : std::string {};
}

} // namespace tumsvaldis::viewer
