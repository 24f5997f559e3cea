// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/navigation_tabs.h"

#include "ui/look/texts.h"
#include "viewer/index_panel.h"
#include "viewer/search_panel.h"

#include <QTabBar>

namespace tumsvaldis::viewer {

using ui::TrQ;

NavigationTabs::NavigationTabs(const HelpBook& book, QWidget* contents, QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("navigation"));
    tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* index = new IndexPanel(book.Index());
    index->setObjectName(QStringLiteral("indexPanel"));
    auto* search = new SearchPanel(book);
    search->setObjectName(QStringLiteral("searchPanel"));
    addTab(contents, TrQ("&Saturs"));
    addTab(index, TrQ("&Rādītājs"));
    addTab(search, TrQ("&Meklēšana"));

    connect(index, &IndexPanel::Chosen, this, &NavigationTabs::Chosen);
    connect(search, &SearchPanel::Chosen, this, &NavigationTabs::Chosen);
    connect(
        this, &QTabWidget::currentChanged, this, [this] { currentWidget()->setFocus(Qt::TabFocusReason); });
}

} // namespace tumsvaldis::viewer
