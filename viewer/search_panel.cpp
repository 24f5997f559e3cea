// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/search_panel.h"

#include "ui/access/spoken_notice.h"
#include "ui/look/look.h"
#include "ui/look/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace tumsvaldis::viewer {

using ui::FormatQ;
using ui::TrQ;

namespace {

// Where a found page's item keeps the link to it.
constexpr int kLinkRole = Qt::UserRole;

} // namespace

// The book is held by reference and read again when a search is first made, so it must outlive the
// panel. The label and the three widgets start without a parent; the layout gives them to the
// panel, which then deletes them.
SearchPanel::SearchPanel(const HelpBook& book, QWidget* parent)
    : QWidget(parent)
    , book_(book)
    , words_(new QLineEdit)
    , results_(new QListWidget)
    , outcome_(new QLabel)
{
    auto* label = new QLabel(TrQ("Meklējamie vārdi:"));
    label->setBuddy(words_);
    words_->setObjectName(QStringLiteral("searchWords"));
    words_->setAccessibleName(TrQ("Meklējamie vārdi"));
    words_->setAccessibleDescription(TrQ("Enter meklē lapās"));
    // Leaves room for the largest number of words at their greatest length, each with one
    // separator: limits of 4 words and 10 characters would give 4 * (10 + 1) = 44.
    words_->setMaxLength(static_cast<int>(PageSearch::kMostWords * (PageSearch::kLongestWord + 1)));
    words_->setClearButtonEnabled(true);
    results_->setObjectName(QStringLiteral("searchResults"));
    results_->setAccessibleName(TrQ("Atrastās lapas"));
    results_->setFont(ui::GameFont(ui::TextSize::Medium));
    outcome_->setTextFormat(Qt::PlainText);
    outcome_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(label);
    layout->addWidget(words_);
    layout->addWidget(outcome_);
    layout->addWidget(results_);
    setFocusProxy(words_);

    connect(words_, &QLineEdit::returnPressed, this, &SearchPanel::Search);
    connect(results_, &QListWidget::itemActivated, this, &SearchPanel::Choose);
}

void SearchPanel::Search()
{
    // A blank field leaves the earlier results, the outcome text and the focus as they were.
    if (words_->text().trimmed().isEmpty()) {
        return;
    }
    if (!search_) {
        search_.emplace(book_);
    }
    results_->clear();
    for (const SearchHit& hit : search_->Find(words_->text().toStdString())) {
        // Given the list as its parent, the item appends itself there and belongs to it, so the
        // clear() of the next search deletes it.
        auto* item = new QListWidgetItem(QString::fromStdString(hit.title), results_);
        item->setData(kLinkRole, QString::fromStdString(hit.page));
        item->setData(Qt::AccessibleDescriptionRole, QString::fromStdString(hit.excerpt));
        item->setToolTip(QString::fromStdString(hit.excerpt));
    }
    const QString outcome = results_->count() == 0 ? TrQ("Neviena lapa nesatur šos vārdus.")
                                                   : FormatQ(TrQ("Atrastās lapas: {0}"), results_->count());
    outcome_->setText(outcome);
    // Set before the focus moves, so that the description is already current when the list is
    // announced.
    results_->setAccessibleDescription(outcome);
    // With no hits there is no row 0, so currentItem() below is null and no page is spoken.
    results_->setCurrentRow(0);
    results_->setFocus(Qt::OtherFocusReason);
    // Orca names the list that takes the focus but not its first page, which is said aloud.
    if (const QListWidgetItem* first = results_->currentItem()) {
        // A page titled "Saves" with the excerpt "Press F5" is spoken as "Saves. Press F5".
        ui::SayAloud(
            first->text() + QStringLiteral(". ") + first->data(Qt::AccessibleDescriptionRole).toString());
    }
}

// Reads the link back under the role that Search stored it in; the two must keep using the same
// role.
void SearchPanel::Choose(const QListWidgetItem* item)
{
    if (item != nullptr) {
        emit Chosen(item->data(kLinkRole).toString());
    }
}

} // namespace tumsvaldis::viewer
