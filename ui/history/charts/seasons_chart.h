// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/season_record.h"
#include "ui/history/charts/chart_drawing.h"
#include "ui/history/charts/chart_sheet.h"

#include <QPolygonF>

#include <cstddef>
#include <optional>
#include <vector>

namespace tumsvaldis::ui {

// picSeasons: the points of every season saved, oldest on the left, each a navy dot on a navy
// line, the selected one ringed; the leader record a dashed dark red line across, its points where
// they are clear of the seasons' marks.
class SeasonsChart final : public ChartSheet {
    Q_OBJECT

public:
    explicit SeasonsChart(QWidget* parent);

    // The seasons in the order they were saved; the record's points, when there is a record.
    void Show(const std::vector<SeasonRecord>& saved, std::optional<int> leaderPoints);
    // The selected season, by its index in the saved order.
    void Select(std::optional<std::size_t> savedIndex);

protected:
    void DrawChart(QPainter& painter, const QRect& room) const override;

private:
    ValueAxis PointsAxis() const;
    void DrawScale(QPainter& painter, const QRect& plot, const ValueAxis& axis) const;
    // Where each season's dot goes in the plot, the oldest first.
    QPolygonF Places(const QRect& plot, const ValueAxis& axis) const;
    // The place of the selected season, when one is selected.
    std::optional<QPointF> Ringed(const QPolygonF& seasons) const;
    void DrawLeader(
        QPainter& painter, const QRect& plot, const ValueAxis& axis, const QPolygonF& seasons) const;
    void DrawSeasons(QPainter& painter, const QPolygonF& seasons) const;

    std::vector<int> points_;
    // When each season ended, the first and the last.
    std::int64_t firstEnded_ = 0;
    std::int64_t lastEnded_ = 0;
    std::optional<int> leaderPoints_;
    std::optional<std::size_t> selected_;
};

} // namespace tumsvaldis::ui
