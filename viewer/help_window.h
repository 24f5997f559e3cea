// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_book/help_book.h"

#include <QMainWindow>

class QTreeWidget;
class QTreeWidgetItem;

namespace tumsvaldis::viewer {

class NavigationTabs;
class PageView;

// The help viewer's window, in the game's look: the help file's contents as a tree beside the page,
// which opens on the file's first page; the window ("Palīgs: Sezona — Tumsvaldis") and the page are named
// by the page's title. Tab and F6
// move between the two; a topic chosen in the tree is shown, and Enter on it opens it and moves to its page;
// Alt+Left and Backspace go back, Alt+Right forward; Ctrl+Q and Escape close the window.
// The index and the search share the tree's place as tabs (NavigationTabs); F6 goes to the tab chosen.
class HelpWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(const HelpBook& book, QWidget* parent = nullptr);

private:
    void AddTopics(const std::vector<Topic>& topics, QTreeWidgetItem* parent);
    void AddToolBar();
    void AddShortcuts();
    void SayWhatWasLeftOut();
    void ShowTopic(const QTreeWidgetItem* item);
    void OpenTopic(const QTreeWidgetItem* item);
    void OpenLink(const QString& link);
    void ShowPageChange();
    void MarkTopic(QTreeWidgetItem* item);
    void SwitchPane();

    const HelpBook& book_;
    QTreeWidget* contents_;
    NavigationTabs* navigation_;
    PageView* page_;
};

} // namespace tumsvaldis::viewer
