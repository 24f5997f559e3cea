// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_book/help_book.h"
#include "help_book/page_links.h"

#include <QTextBrowser>

#include <optional>
#include <string>

namespace tumsvaldis::viewer {

// A help file's page in a text view, which a screen reader reads as any text: the page, its style
// sheets and its pictures come from the help file, a link inside the file is followed and one
// that leaves it is not. The arrow keys move a caret through the text, and Tab goes from link to
// link and on out of the page, and a screen reader is told each link's text as the focus reaches it.
// A page reached by a link, by Back or by Forward shows its top, or the anchor the link names, with
// the caret there. The text can be made larger and smaller (PageZoom).
class PageView final : public QTextBrowser {
    Q_OBJECT

public:
    PageView(const HelpBook& book, QWidget* parent);

    // Shows the page of a link from the file's root ("/sezona.html"); false, and the page stays,
    // when the file has no such page.
    bool Show(const std::string& link);

    // The path of the page shown, "/sezona.html"; empty before the first.
    const std::string& Page() const { return page_; }

    QVariant loadResource(int type, const QUrl& name) override;
    void backward() override;
    void forward() override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void Follow(const QUrl& link);
    void PutCaretAtTop();
    std::optional<PagePlace> PlaceOf(const QUrl& url) const;

    const HelpBook& book_;
    // The view's source() changes only after the page has loaded and sourceChanged was sent.
    std::string page_;
};

} // namespace tumsvaldis::viewer
