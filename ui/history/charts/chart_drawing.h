// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QPainter;

namespace tumsvaldis::ui {

// Whole numbers from the lowest to the highest of some values, over a room's height, the highest
// at the top. The bounds are wider than the values, so that the range of any two values holds.
class ValueAxis {
public:
    // A single value, or none, gets one step of room above it.
    explicit ValueAxis(std::span<const int> values);

    std::int64_t Low() const { return low_; }
    std::int64_t High() const { return high_; }
    qreal Y(std::int64_t value, const QRect& plot) const;

private:
    std::int64_t low_ = 0;
    std::int64_t high_ = 1;
};

// The room between a chart's plot and the numbers and names around it.
inline constexpr int kScaleGap = 4;

// The width the axis's numbers take beside a plot, with the gap between.
int ScaleWidth(const QFontMetrics& metrics, const ValueAxis& axis);

// The x of one of count places spread evenly over a room's width; a single place in the middle.
qreal XAt(std::size_t index, std::size_t count, const QRect& plot);

// A line of the charts: kChartPenWidth pixels wide, in a colour and a dash, so that two lines
// differ in more than their colours.
inline constexpr qreal kChartPenWidth = 2;
QPen ChartPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine);

// The mark of an arrest.
void DrawCross(QPainter& painter, QPointF centre);
// The mark of a season on its points.
void DrawDot(QPainter& painter, QPointF centre, const QColor& colour);
// The ring around the selected season.
void DrawRing(QPainter& painter, QPointF centre);

// The boxes the marks drawn about a centre cover, their pens included.
QRectF CrossBox(QPointF centre);
QRectF DotBox(QPointF centre);
QRectF RingBox(QPointF centre);

// One name in a legend, after a sample of how its line or mark is drawn about a centre.
struct LegendEntry {
    QString name;
    std::function<void(QPainter& painter, QPointF centre)> sample;
};

// Draws the entries side by side from the room's top left, going on in the next row where a row
// is full; returns the room left under them.
QRect DrawLegend(QPainter& painter, const QRect& room, const std::vector<LegendEntry>& entries);

// Names the first and the last place under a plot's ends; a single place has only the first.
void DrawEnds(
    QPainter& painter, const QRect& plot, const QString& first, const QString& last, std::size_t places);

// A chart without anything to show says so in the middle of its room.
void DrawNothingToShow(QPainter& painter, const QRect& room);

// A text in a colour, its box put against a point as the alignment says: Qt::AlignRight puts the
// box's right edge on the point, Qt::AlignBottom its bottom, and so on.
void DrawTextAt(
    QPainter& painter, QPointF point, Qt::Alignment alignment, const QString& text, const QColor& colour);
// A text in a colour, in the middle of its box.
void DrawTextIn(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour);

} // namespace tumsvaldis::ui
