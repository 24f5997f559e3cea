// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_book/help_book.h"

#include <QTabWidget>

namespace tumsvaldis::viewer {

// The ways to a page beside it, as tabs: the contents given, the index and the search. Alt and a
// tab's underlined letter, or Ctrl+Tab inside, choose a tab and move to it; the tabs themselves take
// no focus, so that Tab goes between the chosen one and the page.
class NavigationTabs final : public QTabWidget {
    Q_OBJECT

public:
    NavigationTabs(const HelpBook& book, QWidget* contents, QWidget* parent = nullptr);

    // The width that shows every tab whole.
    int WidthOfAllTabs() const;

signals:
    // A page was chosen in the index or the search: the link to it from the file's root.
    void Chosen(const QString& link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tumsvaldis::viewer
