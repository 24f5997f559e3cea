// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/index_panel.h"

#include "ui/look/look.h"
#include "ui/look/texts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace tumsvaldis::viewer {

using ui::FormatQ;
using ui::TrQ;

namespace {

// Where a keyword's item keeps the link to its page.
constexpr int kLinkRole = Qt::UserRole;

} // namespace

IndexPanel::IndexPanel(const std::vector<Topic>& keywords, QWidget* parent)
    : QWidget(parent)
    , filter_(new QLineEdit)
    , list_(new QListWidget)
{
    auto* label = new QLabel(TrQ("Atslēgvārds:"));
    label->setBuddy(filter_);
    filter_->setObjectName(QStringLiteral("indexFilter"));
    filter_->setAccessibleName(TrQ("Atslēgvārds rādītājā"));
    filter_->setClearButtonEnabled(true);
    filter_->installEventFilter(this);
    list_->setObjectName(QStringLiteral("index"));
    list_->setAccessibleName(TrQ("Rādītājs"));
    list_->setFont(ui::GameFont(ui::TextSize::Medium));
    for (const Topic& keyword : keywords) {
        auto* item = new QListWidgetItem(QString::fromStdString(keyword.name), list_);
        item->setData(kLinkRole, QString::fromStdString(keyword.page));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    setFocusProxy(filter_);

    connect(filter_, &QLineEdit::textChanged, this, &IndexPanel::Filter);
    connect(filter_, &QLineEdit::returnPressed, this, [this] { Choose(list_->currentItem()); });
    connect(list_, &QListWidget::itemActivated, this, &IndexPanel::Choose);
    Filter({});
}

// The arrow keys in the field go on in the list, as a screen reader reads its keywords there.
bool IndexPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && list_->currentItem() != nullptr) {
            list_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Keeps the keywords that hold the text, chooses the first of them, and says how many they are.
void IndexPanel::Filter(const QString& text)
{
    const QString wanted = text.simplified();
    QListWidgetItem* first = nullptr;
    int shown = 0;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const bool holds = item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!holds);
        if (holds && first == nullptr) {
            first = item;
        }
        shown += holds ? 1 : 0;
    }
    list_->setCurrentItem(first);
    list_->setAccessibleDescription(FormatQ(TrQ("Atslēgvārdi: {0} no {1}"), shown, list_->count()));
}

void IndexPanel::Choose(const QListWidgetItem* item)
{
    if (item != nullptr && !item->isHidden()) {
        emit Chosen(item->data(kLinkRole).toString());
    }
}

} // namespace tumsvaldis::viewer
