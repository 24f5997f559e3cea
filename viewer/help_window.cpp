// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/help_window.h"

#include "desktop_measure.h"
#include "help_book/page_links.h"
#include "texts/catalogue.h"
#include "texts/format.h"
#include "ui/access/spoken_notice.h"
#include "ui/look/look.h"
#include "ui/look/texts.h"
#include "viewer/navigation_tabs.h"
#include "viewer/page_view.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace tumsvaldis::viewer {

using ui::TrQ;

namespace {

// In ems of the desktop's font: 800 by 600 pixels and the contents 240 wide at 13 pixels.
constexpr QSizeF kWindowEms {61.5, 46};
constexpr double kContentsEms = 18.5;
// Where a topic's item keeps the link to its page.
constexpr int kLinkRole = Qt::UserRole;

std::string LinkOf(const QTreeWidgetItem* item) { return item->data(0, kLinkRole).toString().toStdString(); }

std::string PathOf(const std::string& link)
{
    const std::optional<PagePlace> place = ResolveLink("/", link);
    return place ? place->path : std::string {};
}

} // namespace

HelpWindow::HelpWindow(const HelpBook& book, QWidget* parent)
    : QMainWindow(parent)
    , book_(book)
    , contents_(new QTreeWidget)
    , navigation_(new NavigationTabs(book, contents_))
    , page_(new PageView(book, this))
{
    ui::UseButtonFace(*this);
    ui::ShowFocusAtOnce(*this);
    setContextMenuPolicy(Qt::NoContextMenu);

    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setAccessibleName(TrQ("Saturs"));
    contents_->setFont(InPoints(ui::GameFont(ui::TextSize::Medium)));
    contents_->setHeaderHidden(true);
    AddTopics(book.Contents(), contents_->invisibleRootItem());

    page_->setObjectName(QStringLiteral("page"));

    auto* panes = new QSplitter(this);
    panes->addWidget(navigation_);
    panes->addWidget(page_);
    panes->setStretchFactor(1, 1);
    const QSize size = InDesktopEms(kWindowEms, *this);
    const int contentsWidth
        = std::max(InDesktopEms({kContentsEms, 1}, *this).width(), navigation_->WidthOfAllTabs());
    panes->setSizes({contentsWidth, size.width() - contentsWidth});
    setCentralWidget(panes);
    setTabOrder(contents_, page_);
    resize(size);

    AddToolBar();
    AddShortcuts();
    connect(contents_, &QTreeWidget::currentItemChanged, this, &HelpWindow::ShowTopic);
    connect(contents_, &QTreeWidget::itemActivated, this, &HelpWindow::OpenTopic);
    connect(navigation_, &NavigationTabs::Chosen, this, &HelpWindow::OpenLink);
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::ShowPageChange);

    setWindowTitle(QString::fromStdString(book.Title()));
    page_->Show(book.HomePage());
    SayWhatWasLeftOut();
    page_->setFocus();
}

// A help file may come from anyone; what the reader left out of it is said below the page.
void HelpWindow::SayWhatWasLeftOut()
{
    if (book_.LeftOut()) {
        auto* note = new QLabel(TrQ("Daļa palīga faila ir bojāta vai pārāk liela un nav parādīta."));
        note->setTextFormat(Qt::PlainText);
        statusBar()->addWidget(note);
    }
}

void HelpWindow::AddTopics(const std::vector<Topic>& topics, QTreeWidgetItem* parent)
{
    for (const Topic& topic : topics) {
        auto* item = new QTreeWidgetItem(parent, {QString::fromStdString(topic.name)});
        item->setData(0, kLinkRole, QString::fromStdString(topic.page));
        AddTopics(topic.topics, item);
        // Only a topic with topics under it is expanded: a screen reader says "expanded" of any other.
        item->setExpanded(item->childCount() > 0);
    }
}

// The buttons are for the mouse; the keyboard has their keys, so they take no focus.
void HelpWindow::AddToolBar()
{
    QToolBar* bar = addToolBar(TrQ("Pārvietošanās"));
    bar->setMovable(false);
    bar->setFloatable(false);
    QAction* back = bar->addAction(
        style()->standardIcon(QStyle::SP_ArrowBack), TrQ("Atpakaļ"), page_, &QTextBrowser::backward);
    back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Backspace)});
    back->setEnabled(false);
    connect(page_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(
        style()->standardIcon(QStyle::SP_ArrowForward), TrQ("Uz priekšu"), page_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward->setEnabled(false);
    connect(page_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

void HelpWindow::AddShortcuts()
{
    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::Key_Escape)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    auto* switchPane = new QAction(this);
    switchPane->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    connect(switchPane, &QAction::triggered, this, &HelpWindow::SwitchPane);
    addActions({close, switchPane});
}

void HelpWindow::ShowTopic(const QTreeWidgetItem* item)
{
    if (item != nullptr) {
        page_->Show(LinkOf(item));
    }
}

void HelpWindow::OpenTopic(const QTreeWidgetItem* item) { OpenLink(QString::fromStdString(LinkOf(item))); }

// The caret put at the page's top reaches a screen reader before the focus does, and Orca then takes
// the page for the place it is already at and says nothing: the page's name is said aloud.
void HelpWindow::OpenLink(const QString& link)
{
    if (!page_->Show(link.toStdString())) {
        return;
    }
    const bool cameFromElsewhere = !page_->hasFocus();
    page_->setFocus(Qt::OtherFocusReason);
    if (cameFromElsewhere) {
        ui::SayAloud(page_->accessibleName());
    }
}

// The title, the page's name for a screen reader and the topic in the tree follow the page, whichever
// way it was reached.
void HelpWindow::ShowPageChange()
{
    const QString pageTitle = page_->documentTitle();
    const std::string title = pageTitle.isEmpty() ? book_.Title() : pageTitle.toStdString();
    setWindowTitle(QString::fromStdString(Format(Tr("Palīgs: {0} — Tumsvaldis"), title)));
    page_->setAccessibleName(QString::fromStdString(Format(Tr("Lapa: {0}"), title)));
    // A screen reader speaks the page's name when the page gets the focus, but not when a page reached
    // from the page itself renames it.
    if (page_->hasFocus()) {
        ui::SayAloud(page_->accessibleName());
    }
    const std::string page = page_->Page();
    for (QTreeWidgetItemIterator item(contents_); *item != nullptr; ++item) {
        if (PathOf(LinkOf(*item)) == page) {
            MarkTopic(*item);
            return;
        }
    }
}

// The tree tells a screen reader of its new current topic as if it had the focus, which would take the
// reader away from the page; so unless the tree has the focus, it is not told of the change.
void HelpWindow::MarkTopic(QTreeWidgetItem* item)
{
    const QSignalBlocker quiet(contents_);
    if (contents_->hasFocus()) {
        contents_->setCurrentItem(item);
        return;
    }
    const QSignalBlocker unheard(contents_->selectionModel());
    contents_->setCurrentItem(item);
    contents_->scrollToItem(item);
    contents_->viewport()->update();
}

void HelpWindow::SwitchPane()
{
    QWidget* other = page_->hasFocus() ? navigation_->currentWidget() : page_;
    other->setFocus(Qt::ShortcutFocusReason);
}

} // namespace tumsvaldis::viewer
