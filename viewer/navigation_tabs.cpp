// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/navigation_tabs.h"

#include "ui/look/texts.h"
#include "viewer/index_panel.h"
#include "viewer/search_panel.h"

#include <QEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

namespace tumsvaldis::viewer {

using ui::TrQ;

NavigationTabs::NavigationTabs(const HelpBook& book, QWidget* contents, QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("navigation"));
    tabBar()->setFocusPolicy(Qt::NoFocus);
    // The tabs' scroll buttons, there when the pane is narrow, are never in the way of Tab from the
    // page: the access keys and Ctrl+Tab choose a tab.
    for (QToolButton* scroll : tabBar()->findChildren<QToolButton*>()) {
        scroll->setFocusPolicy(Qt::NoFocus);
    }
    tabBar()->installEventFilter(this);
    auto* index = new IndexPanel(book.Index());
    index->setObjectName(QStringLiteral("indexPanel"));
    auto* search = new SearchPanel(book);
    search->setObjectName(QStringLiteral("searchPanel"));
    addTab(contents, TrQ("&Saturs"));
    addTab(index, TrQ("&Rādītājs"));
    addTab(search, TrQ("&Meklēšana"));

    connect(index, &IndexPanel::Chosen, this, &NavigationTabs::Chosen);
    connect(search, &SearchPanel::Chosen, this, &NavigationTabs::Chosen);
    // Not as by Tab: a field entered by Tab selects its text, and Orca, told of the selection before
    // the focus, would not name the field.
    connect(
        this, &QTabWidget::currentChanged, this, [this] { currentWidget()->setFocus(Qt::OtherFocusReason); });
}

int NavigationTabs::WidthOfAllTabs() const
{
    return tabBar()->sizeHint().width()
        + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

// A tab's access key moves into it even when the tab is chosen already, as from the page.
bool NavigationTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::Shortcut) {
        static_cast<QObject*>(tabBar())->event(event);
        currentWidget()->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

} // namespace tumsvaldis::viewer
