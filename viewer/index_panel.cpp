// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/index_panel.h"

#include "ui/access/spoken_notice.h"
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
        keywords_.push_back({QString::fromStdString(keyword.name), QString::fromStdString(keyword.page)});
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    setFocusProxy(filter_);

    connect(filter_, &QLineEdit::textChanged, this, &IndexPanel::Filter);
    connect(filter_, &QLineEdit::returnPressed, this,
        [this] { Choose(list_->currentItem() != nullptr ? list_->currentItem() : list_->item(0)); });
    connect(list_, &QListWidget::itemActivated, this, &IndexPanel::Choose);
    Filter({});
}

// The arrow keys in the field go on in the list, as a screen reader reads its keywords there. The
// first keyword is chosen only then: a list chosen in while out of focus would be announced as if
// it had the focus. Orca names the list that takes the focus but not its chosen keyword, which is
// said aloud.
bool IndexPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && list_->count() > 0) {
            list_->setFocus(Qt::TabFocusReason);
            if (list_->currentRow() < 0) {
                list_->setCurrentRow(0);
            }
            ui::SayAloud(list_->currentItem()->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Lists the keywords that hold the text and says how many they are.
void IndexPanel::Filter(const QString& text)
{
    const QString wanted = text.simplified();
    list_->clear();
    for (const Keyword& keyword : keywords_) {
        if (keyword.name.contains(wanted, Qt::CaseInsensitive)) {
            auto* item = new QListWidgetItem(keyword.name, list_);
            item->setData(kLinkRole, keyword.link);
        }
    }
    list_->setAccessibleDescription(
        FormatQ(TrQ("Atslēgvārdi: {0} no {1}"), list_->count(), keywords_.size()));
}

void IndexPanel::Choose(const QListWidgetItem* item)
{
    if (item != nullptr) {
        emit Chosen(item->data(kLinkRole).toString());
    }
}

} // namespace tumsvaldis::viewer
