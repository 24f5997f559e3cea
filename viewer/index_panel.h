// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_book/sitemap.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tumsvaldis::viewer {

// The help file's index: a field that filters the keywords as they are typed, and the list of the
// keywords that hold the typed text, which holds no others: a screen reader finds a list's items by
// their place among those shown. Down or Up in the field goes to the list; Enter on a keyword,
// or in the field on the list's chosen or first one, opens its page. The panel's focus is its field.
class IndexPanel final : public QWidget {
    Q_OBJECT

public:
    explicit IndexPanel(const std::vector<Topic>& keywords, QWidget* parent = nullptr);

signals:
    // A keyword was chosen: the link to its page from the file's root.
    void Chosen(const QString& link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Filter(const QString& text);
    void Choose(const QListWidgetItem* item);

    struct Keyword {
        QString name;
        QString link;
    };

    std::vector<Keyword> keywords_;
    QLineEdit* filter_;
    QListWidget* list_;
};

} // namespace tumsvaldis::viewer
