// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"
#include "ui/history/charts/label_places.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace tumsvaldis::ui {

// A text and the box it is drawn in.
struct PlacedText {
    QString text;
    QRectF box;
};

// One value of a season's days as a line across the plot, on the axis of that value's range.
QPolygonF DayLine(const std::vector<DayMark>& days, int DayMark::*value, const QRect& plot);

// The new ranks of a season's days as numbers, each beside the upright line of its day in the
// plot and clear of the rating and the money lines, the arrests' crosses and each other at this
// device pixel ratio. A number without such a place is left out; its line still marks the change.
std::vector<PlacedText> RankNumbers(
    const std::vector<DayMark>& days, const QRect& plot, const QFontMetrics& metrics, qreal ratio);

// What the chart of all seasons draws in its plot: a dot on each season, the line joining them,
// the ring on the selected one and the plot's top edge.
Keepout SeasonMarks(const QPolygonF& seasons, std::optional<QPointF> ring, const QRect& plot);

// The box of the leader's label along the leader's line at y in the room, clear of the line and of
// the seasons' marks at this device pixel ratio; none when there is no such place.
std::optional<QRectF> LeaderLabel(QSizeF size, qreal y, const QRectF& room, Keepout marks, qreal ratio);

} // namespace tumsvaldis::ui
