// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace tumsvaldis::ui {

// What a chart's labels keep clear of: marks already drawn, as boxes, and lines, as the points
// they join, drawn with a pen of some width.
struct Keepout {
    struct Line {
        QPolygonF points;
        qreal penWidth = 1;
    };
    std::vector<QRectF> boxes;
    std::vector<Line> lines;
};

// A label's places to choose from, the best first.
using LabelChoices = std::vector<QRectF>;

// The room left between a label and anything else, in pixels of the chart.
inline constexpr qreal kLabelGap = 2;

// The device pixels a box painted at this device pixel ratio can touch, in the box's own units.
QRectF PixelCover(const QRectF& box, qreal ratio);

// Places labels one after another, each at the first of its choices whose device pixels at this
// ratio lie in the room and keep kLabelGap clear of the keepout and of the labels placed before
// it; a label none of whose choices is clear gets no place.
std::vector<std::optional<QRectF>> PlaceLabels(
    const std::vector<LabelChoices>& labels, const Keepout& keepout, const QRectF& room, qreal ratio);

// Places of a label beside an upright line at x through the room: at each height from the top
// down, right of the line, then left of it.
LabelChoices BesideUpright(qreal x, QSizeF size, const QRectF& room);

// Places of a label along a level line at y across the room, nearest the line first: above the
// line from its right end to its left, then below it the same way; a farther row above and below
// after that, and so on to two of the label's heights away.
LabelChoices AlongLevel(qreal y, QSizeF size, const QRectF& room);

} // namespace tumsvaldis::ui
