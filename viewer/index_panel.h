// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/sitemap.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tumsvaldis::viewer {

// The help file's index: a field that filters the keywords as they are typed, and the list of the
// keywords that hold the typed text. Down or Up in the field goes to the list; Enter on a keyword,
// or in the field on the list's chosen one, opens its page. The panel's focus is its field.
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

    QLineEdit* filter_;
    QListWidget* list_;
};

} // namespace tumsvaldis::viewer
