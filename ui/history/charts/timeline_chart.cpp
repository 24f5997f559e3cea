// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/charts/timeline_chart.h"

#include "ui/history/charts/chart_labels.h"
#include "ui/look/colours.h"
#include "ui/look/texts.h"

#include <QPainter>
#include <QPolygonF>

namespace tumsvaldis::ui {

namespace {

// Paints one season's days as a rating line and a money line, each against an axis built from its
// own values, so their heights cannot be compared with each other. Show stores the days and asks
// for a repaint, and DrawChart derives the rest from them each time. It paints from back to front:
// frame, rank changes, money, rating, then arrests, so that the crosses stay visible on the rating
// line. A pointer to a member of DayMark picks the value, which lets the same code serve both
// lines.
std::vector<int> ValuesOf(const std::vector<DayMark>& days, int DayMark::*value)
{
    std::vector<int> values;
    values.reserve(days.size());
    for (const DayMark& day : days) {
        values.push_back(day.*value);
    }
    return values;
}

// Counted from 1, unlike the indices into days_: a season of 150 days gets 1 and 150 under its
// ends.
QString DayName(std::size_t day)
{
    // TRANSLATORS: under the end of a chart of one season's days: {0} is the day, 1 to 150.
    return FormatQ(TrQ("{0}. diena"), static_cast<int>(day));
}

// The samples repeat the pens of the two DrawLine calls and of DrawRankChanges, so a change of pen
// belongs in both places.
std::vector<LegendEntry> Legend()
{
    return {
        {TrQ("reitings"),
            [](QPainter& painter, QPointF centre) {
                painter.setPen(ChartPen(kNavy));
                painter.drawLine(centre - QPointF(8, 0), centre + QPointF(8, 0));
            }},
        {TrQ("navars"),
            [](QPainter& painter, QPointF centre) {
                painter.setPen(ChartPen(kDarkGreen, Qt::DashLine));
                painter.drawLine(centre - QPointF(8, 0), centre + QPointF(8, 0));
            }},
        {TrQ("jauna pakāpe"),
            [](QPainter& painter, QPointF centre) {
                painter.setPen(QPen(kDarkGreen, 1, Qt::DotLine));
                painter.drawLine(centre - QPointF(0, 6), centre + QPointF(0, 6));
            }},
        {TrQ("arests"), [](QPainter& painter, QPointF centre) { DrawCross(painter, centre); }},
    };
}

} // namespace

TimelineChart::TimelineChart(QWidget* parent)
    : ChartSheet(TrQ("Sezonas gaita"), parent)
{
    setObjectName(QStringLiteral("picTimeline"));
}

void TimelineChart::Show(std::vector<DayMark> days)
{
    days_ = std::move(days);
    update();
}

void TimelineChart::DrawChart(QPainter& painter, const QRect& room) const
{
    if (days_.empty()) {
        DrawNothingToShow(painter, room);
        return;
    }
    const QRect below = DrawLegend(painter, room, Legend());
    const ValueAxis rating(ValuesOf(days_, &DayMark::rating));
    const ValueAxis money(ValuesOf(days_, &DayMark::money));
    // Both axes must exist before the plot, since the widths of their numbers decide how much of
    // the room is left for it.
    const QRect plot = Plot(painter.fontMetrics(), below, rating, money);
    DrawScales(painter, plot, rating, money);
    DrawRankChanges(painter, plot);
    DrawLine(painter, plot, &DayMark::money, ChartPen(kDarkGreen, Qt::DashLine));
    DrawLine(painter, plot, &DayMark::rating, ChartPen(kNavy));
    DrawArrests(painter, plot, rating);
    DrawEnds(painter, plot, DayName(1), DayName(days_.size()), days_.size());
}

// The left side gives way to the rating's numbers and the right side to the money's. Half the text
// height is taken in whole pixels: a height of 15 leaves 7 above the plot.
QRect TimelineChart::Plot(
    const QFontMetrics& metrics, const QRect& room, const ValueAxis& rating, const ValueAxis& money) const
{
    // Room for half the scales' top numbers above the plot, and for the days under it.
    return room.adjusted(ScaleWidth(metrics, rating), metrics.height() / 2, -ScaleWidth(metrics, money),
        -metrics.height() - kScaleGap);
}

void TimelineChart::DrawScales(
    QPainter& painter, const QRect& plot, const ValueAxis& rating, const ValueAxis& money) const
{
    painter.setPen(QPen(kBlack, 1));
    painter.drawRect(plot);
    const qreal left = plot.left() - kScaleGap;
    const qreal right = plot.right() + kScaleGap;
    for (const std::int64_t value : {rating.High(), rating.Low()}) {
        DrawTextAt(painter, {left, rating.Y(value, plot)}, Qt::AlignRight | Qt::AlignVCenter,
            QString::number(value), kNavy);
    }
    for (const std::int64_t value : {money.High(), money.Low()}) {
        DrawTextAt(painter, {right, money.Y(value, plot)}, Qt::AlignLeft | Qt::AlignVCenter,
            QString::number(value), kDarkGreen);
    }
}

void TimelineChart::DrawLine(QPainter& painter, const QRect& plot, int DayMark::*value, const QPen& pen) const
{
    // DayLine gets the days and the member, not an axis, so DrawArrests' crosses meet the rating
    // line only as long as both scale the same values alike.
    const QPolygonF line = DayLine(days_, value, plot);
    painter.setPen(pen);
    // A polyline of one point paints nothing, so a season of a single day is shown as a dot in the
    // line's colour.
    if (line.size() == 1) {
        DrawDot(painter, line.first(), pen.color());
    }
    painter.drawPolyline(line);
}

void TimelineChart::DrawRankChanges(QPainter& painter, const QRect& plot) const
{
    painter.setPen(QPen(kDarkGreen, 1, Qt::DotLine));
    // The first day has no day before it to differ from, so it gets no mark. A fall in rank counts
    // as much as a rise: ranks 1, 1, 2, 2, 1 mark the third and the fifth day.
    for (std::size_t day = 1; day < days_.size(); ++day) {
        if (days_[day].rank != days_[day - 1].rank) {
            const qreal x = XAt(day, days_.size(), plot);
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The boxes are worked out from the days and the plot, not from what is already painted, so
    // the numbers can be drawn before the money and rating lines.
    for (const PlacedText& number : RankNumbers(days_, plot, painter.fontMetrics(), ratio)) {
        DrawTextIn(painter, number.box, number.text, kDarkGreen);
    }
}

void TimelineChart::DrawArrests(QPainter& painter, const QRect& plot, const ValueAxis& rating) const
{
    for (std::size_t day = 0; day < days_.size(); ++day) {
        // Several arrests on one day still make one cross, at that day's rating.
        if (days_[day].arrests > 0) {
            DrawCross(painter, {XAt(day, days_.size(), plot), rating.Y(days_[day].rating, plot)});
        }
    }
}

} // namespace tumsvaldis::ui
