#include "viewer/sitemap.h"

#include "common/plain_text.h"
#include "viewer/html_markup.h"

#include <optional>

namespace tumsvaldis::viewer {

namespace {

// Builds the nested topics as the sitemap's tags come.
class TopicTree {
public:
    void Open(const HtmlTag& tag)
    {
        if (tag.name == "ul") {
            // A list right after a topic holds the topics under it; any other stays on this level.
            levels_.push_back(Current().empty() ? &Current() : &Current().back().topics);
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
            Current().push_back(std::move(*topic_));
            topic_.reset();
        }
    }

    std::vector<Topic> Topics() && { return std::move(topics_); }

private:
    std::vector<Topic>& Current() { return *levels_.back(); }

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
    std::vector<std::vector<Topic>*> levels_ {&topics_};
    std::optional<Topic> topic_;
};

} // namespace

std::vector<Topic> ReadSitemap(std::string_view html)
{
    TopicTree tree;
    for (const HtmlTag& tag : HtmlTags(html)) {
        if (tag.closing) {
            tree.Close(tag);
        } else {
            tree.Open(tag);
        }
    }
    return std::move(tree).Topics();
}

} // namespace tumsvaldis::viewer
