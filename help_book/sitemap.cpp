// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/sitemap.h"

#include "common/plain_text.h"
#include "help_book/html_markup.h"

#include <optional>

namespace tumsvaldis::viewer {

namespace {

// Builds the nested topics as the sitemap's tags come.
class TopicTree {
public:
    void Open(const HtmlTag& tag)
    {
        if (tag.name == "ul") {
            // A list right after a topic holds the topics under it; any other stays on this level,
            // as does one nested too deep.
            const Level level = levels_.back();
            if (Current().empty() || level.depth == kDeepestTopics) {
                leftOut_ = leftOut_ || !Current().empty();
                levels_.push_back(level);
            } else {
                levels_.push_back({&Current().back().topics, level.depth + 1});
            }
        } else if (tag.name == "object" && EqualIgnoringAsciiCase(tag.Attribute("type"), "text/sitemap")) {
            topic_ = Topic {};
        } else if (tag.name == "param" && topic_) {
            Take(tag);
        }
    }

    void Close(const HtmlTag& tag)
    {
        if (tag.name == "ul" && levels_.size() > 1) {
            levels_.pop_back();
        } else if (tag.name == "object" && topic_) {
            if (count_ < kMostTopics) {
                Current().push_back(std::move(*topic_));
                ++count_;
            } else {
                leftOut_ = true;
            }
            topic_.reset();
        }
    }

    Sitemap Read() && { return {std::move(topics_), leftOut_}; }

private:
    // A list open now: where its topics go, and how deep they are, the top level's 1.
    struct Level {
        std::vector<Topic>* topics;
        std::size_t depth;
    };

    std::vector<Topic>& Current() { return *levels_.back().topics; }

    void Take(const HtmlTag& param)
    {
        const std::string name = param.Attribute("name");
        if (EqualIgnoringAsciiCase(name, "Name") && topic_->name.empty()) {
            topic_->name = param.Attribute("value");
        } else if (EqualIgnoringAsciiCase(name, "Local") && topic_->page.empty()) {
            topic_->page = param.Attribute("value");
        }
    }

    std::vector<Topic> topics_;
    // The lists open now, the innermost last; a topic is only ever added to the innermost, so the
    // pointers to the outer ones stay valid.
    std::vector<Level> levels_ {{&topics_, 1}};
    std::optional<Topic> topic_;
    std::size_t count_ = 0;
    bool leftOut_ = false;
};

} // namespace

Sitemap ReadSitemap(std::string_view html)
{
    TopicTree tree;
    ForEachHtmlTag(html, [&tree](const HtmlTag& tag) {
        if (tag.closing) {
            tree.Close(tag);
        } else {
            tree.Open(tag);
        }
    });
    return std::move(tree).Read();
}

} // namespace tumsvaldis::viewer
