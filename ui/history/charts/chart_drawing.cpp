// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/charts/chart_drawing.h"

#include "ui/look/colours.h"
#include "ui/look/texts.h"

#include <QPainter>

#include <algorithm>

namespace tumsvaldis::ui {

namespace {

// Turns values and places in a row into plot coordinates and paints the charts' marks, legend and
// texts there. ValueAxis gives the heights and XAt the positions across. The box functions use the
// same radii and pens as the drawing functions, so labels can be kept clear of the marks. Each
// drawing function leaves its own pen set on the painter, so a caller sets the pen it needs before
// drawing on.
constexpr int kSampleWidth = 16;
constexpr int kGap = 4;
constexpr int kEntryGap = 12;
constexpr qreal kMarkRadius = 3.5;
constexpr qreal kRingRadius = 6;
constexpr qreal kRingPenWidth = 1.5;

QRectF Around(QPointF centre, qreal radius)
{
    return {centre - QPointF(radius, radius), centre + QPointF(radius, radius)};
}

// The box starts centred on the point and each flag moves it along one axis, so an axis without a
// flag stays centred. A 30 x 12 text at (100, 50) with AlignRight and AlignTop covers x 70 to 100
// and y 50 to 62.
QRectF TextBoxAt(const QFontMetrics& metrics, QPointF point, Qt::Alignment alignment, const QString& text)
{
    QRectF box(QPointF(), QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    box.moveCenter(point);
    if (alignment.testFlag(Qt::AlignLeft)) {
        box.moveLeft(point.x());
    } else if (alignment.testFlag(Qt::AlignRight)) {
        box.moveRight(point.x());
    }
    if (alignment.testFlag(Qt::AlignTop)) {
        box.moveTop(point.y());
    } else if (alignment.testFlag(Qt::AlignBottom)) {
        box.moveBottom(point.y());
    }
    return box;
}

} // namespace

ValueAxis::ValueAxis(std::span<const int> values)
{
    if (values.empty()) {
        return;
    }
    const auto [lowest, highest] = std::ranges::minmax_element(values);
    low_ = *lowest;
    // Keeps high_ above low_, so Y never divides by zero: values that are all 5 give 5 to 6. The
    // sum is 64-bit, so the largest int does not overflow.
    high_ = std::max<std::int64_t>(*highest, low_ + 1);
}

// Screen y grows downwards, so the share is taken off the bottom. On an axis from 10 to 30, the
// value 20 has share 0.5; a plot 100 high with its bottom at 109 puts it at 59.
qreal ValueAxis::Y(std::int64_t value, const QRect& plot) const
{
    const qreal share = static_cast<qreal>(value - low_) / static_cast<qreal>(high_ - low_);
    return plot.bottom() - share * plot.height();
}

int ScaleWidth(const QFontMetrics& metrics, const ValueAxis& axis)
{
    // Both ends are measured because the lower number can be the wider one, as -500 is beside 20.
    return std::max(metrics.horizontalAdvance(QString::number(axis.High())),
               metrics.horizontalAdvance(QString::number(axis.Low())))
        + kScaleGap;
}

// Count places have count - 1 steps between them, so fewer than two would leave nothing to divide
// by. With 5 places over a width of 100 from 0, index 1 is at 25 and index 4 at 100.
qreal XAt(std::size_t index, std::size_t count, const QRect& plot)
{
    if (count < 2) {
        return plot.center().x();
    }
    return plot.left() + static_cast<qreal>(index) * plot.width() / static_cast<qreal>(count - 1);
}

QPen ChartPen(const QColor& colour, Qt::PenStyle style)
{
    // Flat caps end a line and each of its dashes at their exact length; square or round caps
    // would eat into the gaps.
    return {colour, kChartPenWidth, style, Qt::FlatCap, Qt::RoundJoin};
}

void DrawCross(QPainter& painter, QPointF centre)
{
    painter.setPen(ChartPen(kDarkRed));
    const QPointF across(kMarkRadius, kMarkRadius);
    const QPointF down(kMarkRadius, -kMarkRadius);
    painter.drawLine(centre - across, centre + across);
    painter.drawLine(centre - down, centre + down);
}

void DrawDot(QPainter& painter, QPointF centre, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, kMarkRadius, kMarkRadius);
    // Clears the brush so that shapes drawn later are not filled with the dot's colour.
    painter.setBrush(Qt::NoBrush);
}

void DrawRing(QPainter& painter, QPointF centre)
{
    painter.setPen(QPen(kBlack, kRingPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, kRingRadius, kRingRadius);
}

QRectF CrossBox(QPointF centre) { return Around(centre, kMarkRadius + kChartPenWidth / 2); }

// A dot has no pen, so its radius alone bounds it; the cross and the ring add half their pen's
// width.
QRectF DotBox(QPointF centre) { return Around(centre, kMarkRadius); }

QRectF RingBox(QPointF centre) { return Around(centre, kRingRadius + kRingPenWidth / 2); }

QRect DrawLegend(QPainter& painter, const QRect& room, const std::vector<LegendEntry>& entries)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int rowHeight = std::max(metrics.height(), 2 * static_cast<int>(kRingRadius));
    QPoint at = room.topLeft();
    for (const LegendEntry& entry : entries) {
        const int width = kSampleWidth + kGap + metrics.horizontalAdvance(entry.name);
        // The first entry of a row is never moved on, so a name wider than the room is drawn where
        // it is and leaves no empty row above it.
        if (at.x() > room.left() && at.x() + width > room.right()) {
            at = QPoint(room.left(), at.y() + rowHeight);
        }
        entry.sample(painter, QPointF(at.x() + kSampleWidth / 2.0, at.y() + rowHeight / 2.0));
        // The sample may have left a pen of its own.
        painter.setPen(kBlack);
        painter.drawText(QRect(at.x() + kSampleWidth + kGap, at.y(), width, rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, entry.name);
        at.rx() += width + kEntryGap;
    }
    // Even without entries one row is taken off the room. Two rows of 14 move its top down by 14 +
    // 14 + 4 = 32.
    return room.adjusted(0, at.y() - room.top() + rowHeight + kGap, 0, 0);
}

void DrawEnds(
    QPainter& painter, const QRect& plot, const QString& first, const QString& last, std::size_t places)
{
    const qreal under = plot.bottom() + kScaleGap;
    DrawTextAt(
        painter, {static_cast<qreal>(plot.left()), under}, Qt::AlignLeft | Qt::AlignTop, first, kBlack);
    if (places > 1) {
        DrawTextAt(
            painter, {static_cast<qreal>(plot.right()), under}, Qt::AlignRight | Qt::AlignTop, last, kBlack);
    }
}

void DrawNothingToShow(QPainter& painter, const QRect& room)
{
    painter.setPen(kBlack);
    painter.drawText(
        room, Qt::AlignCenter | Qt::TextWordWrap, TrQ("Nav ko rādīt: vēl nav nevienas pabeigtas sezonas."));
}

void DrawTextAt(
    QPainter& painter, QPointF point, Qt::Alignment alignment, const QString& text, const QColor& colour)
{
    DrawTextIn(painter, TextBoxAt(painter.fontMetrics(), point, alignment, text), text, colour);
}

void DrawTextIn(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour)
{
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace tumsvaldis::ui
