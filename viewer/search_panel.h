// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_book/page_search.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tumsvaldis::viewer {

// A search over the text of the help file's pages: Enter in the field lists the pages that hold its
// words by their titles, each described by the text around the first word, and moves to the list,
// which a screen reader announces with how many pages were found. Enter on a page opens it. The
// pages are read at the first search. The panel's focus is its field.
class SearchPanel final : public QWidget {
    Q_OBJECT

public:
    explicit SearchPanel(const HelpBook& book, QWidget* parent = nullptr);

signals:
    // A page was chosen: the link to it from the file's root.
    void Chosen(const QString& link);

private:
    void Search();
    void Choose(const QListWidgetItem* item);

    const HelpBook& book_;
    std::optional<PageSearch> search_;
    QLineEdit* words_;
    QListWidget* results_;
    QLabel* outcome_;
};

} // namespace tumsvaldis::viewer
