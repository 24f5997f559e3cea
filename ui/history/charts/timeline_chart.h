// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"
#include "ui/history/charts/chart_drawing.h"
#include "ui/history/charts/chart_sheet.h"

#include <vector>

namespace tumsvaldis::ui {

// picTimeline: one season day by day. The rating is a solid navy line with its scale on the left,
// the money a dashed dark green line with its scale on the right; a dotted line and the new rank
// mark the days the rank changed, each number where it is clear of the lines, the crosses and the
// other numbers, and a cross on the rating the days of an arrest.
class TimelineChart final : public ChartSheet {
    Q_OBJECT

public:
    explicit TimelineChart(QWidget* parent);

    // The season's days, the first day first; none for no season.
    void Show(std::vector<DayMark> days);

protected:
    void DrawChart(QPainter& painter, const QRect& room) const override;

private:
    // The plot in the room left under the legend, beside the scales and above the days.
    QRect Plot(const QFontMetrics& metrics, const QRect& room, const ValueAxis& rating,
        const ValueAxis& money) const;
    void DrawScales(
        QPainter& painter, const QRect& plot, const ValueAxis& rating, const ValueAxis& money) const;
    void DrawLine(QPainter& painter, const QRect& plot, int DayMark::*value, const QPen& pen) const;
    void DrawRankChanges(QPainter& painter, const QRect& plot) const;
    void DrawArrests(QPainter& painter, const QRect& plot, const ValueAxis& rating) const;

    std::vector<DayMark> days_;
};

} // namespace tumsvaldis::ui
