// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/charts/chart_sheet.h"

#include "ui/artwork/artwork.h"
#include "ui/look/colours.h"
#include "ui/look/look.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace tumsvaldis::ui {

namespace {

// About as far apart as the slots of the main window's panels.
constexpr int kSlotPitch = 52;
constexpr int kMargin = 6;

} // namespace

ChartSheet::ChartSheet(const QString& title, QWidget* parent)
    : QWidget(parent)
    , title_(title)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    // The small font is the widget's own, so paintEvent can go back to it through font() after the
    // title.
    setFont(GameFont(TextSize::Small));
}

QSize ChartSheet::sizeHint() const { return {360, 260}; }

void ChartSheet::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // A sheet narrower than 52 pixels would get 0 slots, and the binding band divides its width by
    // the slot count. At the hinted width of 360 there are 6.
    const QRect paper = DrawNotepadSheet(painter, rect(), std::max(1, width() / kSlotPitch));
    painter.setPen(kBlack);
    painter.setFont(GameFont(TextSize::Normal));
    const QRect titleRoom = paper.adjusted(kMargin, kMargin / 2, -kMargin, 0);
    const QRect titleDrawn = painter.boundingRect(titleRoom, Qt::AlignLeft | Qt::AlignTop, title_);
    painter.drawText(titleRoom, Qt::AlignLeft | Qt::AlignTop, title_);
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    // The chart starts below the title as measured. With the paper's top at 26, a title 16 high
    // covers 29 to 44, and the room begins at 26 + 24 = 50.
    DrawChart(
        painter, paper.adjusted(kMargin, titleDrawn.bottom() - paper.top() + kMargin, -kMargin, -kMargin));
    // Smoothing is for the chart's slanting lines and round marks; the focus frame is drawn
    // without it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (hasFocus()) {
        DrawFocus(painter, paper);
    }
}

void ChartSheet::DrawFocus(QPainter& painter, const QRect& paper)
{
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = paper.adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace tumsvaldis::ui
