// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/charts/seasons_chart.h"

#include "ui/history/charts/chart_labels.h"
#include "ui/history/season_dates.h"
#include "ui/look/colours.h"
#include "ui/look/texts.h"

#include <QPainter>
#include <QPolygonF>

namespace tumsvaldis::ui {

namespace {

// Draws every saved season's points as dots joined by a line, with the leader record as a dashed
// line across them. Show and Select only store what they are given and ask for a repaint;
// DrawChart then works the picture out afresh from that state. The axis comes first because the
// width of its numbers sets the plot, and the plot sets the dots' places, which the leader's label
// and the seasons' line share. The leader is painted before the seasons, so their line and dots
// lie over it.
constexpr int kRingRoom = 8;

// Each sample is drawn about the centre it is given. The leader's uses the same pen as DrawLeader,
// so the two must change together.
std::vector<LegendEntry> Legend()
{
    return {
        {TrQ("punkti"), [](QPainter& painter, QPointF centre) { DrawDot(painter, centre, kNavy); }},
        {TrQ("līderis"),
            [](QPainter& painter, QPointF centre) {
                painter.setPen(ChartPen(kDarkRed, Qt::DashLine));
                painter.drawLine(centre - QPointF(8, 0), centre + QPointF(8, 0));
            }},
        {TrQ("izvēlētā sezona"), [](QPainter& painter, QPointF centre) { DrawRing(painter, centre); }},
    };
}

} // namespace

SeasonsChart::SeasonsChart(QWidget* parent)
    : ChartSheet(TrQ("Visu sezonu punkti"), parent)
{
    setObjectName(QStringLiteral("picSeasons"));
}

void SeasonsChart::Show(const std::vector<SeasonRecord>& saved, std::optional<int> leaderPoints)
{
    points_.clear();
    for (const SeasonRecord& season : saved) {
        points_.push_back(season.rating);
    }
    // An empty list has no front or back to read. The zeros are not shown as dates, since
    // DrawChart returns early when there are no points.
    firstEnded_ = saved.empty() ? 0 : saved.front().endedAt;
    lastEnded_ = saved.empty() ? 0 : saved.back().endedAt;
    leaderPoints_ = leaderPoints;
    // An index into the former list could ring another season in the new one, so the caller has to
    // select again after Show.
    selected_.reset();
    update();
}

void SeasonsChart::Select(std::optional<std::size_t> savedIndex)
{
    selected_ = savedIndex;
    update();
}

void SeasonsChart::DrawChart(QPainter& painter, const QRect& room) const
{
    // This holds even when there is a leader record: without seasons, neither its line nor the
    // scale is drawn.
    if (points_.empty()) {
        DrawNothingToShow(painter, room);
        return;
    }
    const QRect below = DrawLegend(painter, room, Legend());
    const ValueAxis axis = PointsAxis();
    const QFontMetrics metrics = painter.fontMetrics();
    // Room above the plot for the leader's points when the record is the highest, and under it for
    // the dates.
    const QRect plot = below.adjusted(
        ScaleWidth(metrics, axis), metrics.height() + 2 * kScaleGap, 0, -metrics.height() - kScaleGap);
    const QPolygonF seasons = Places(plot, axis);
    DrawScale(painter, plot, axis);
    DrawLeader(painter, plot, axis, seasons);
    DrawSeasons(painter, seasons);
    DrawEnds(painter, plot, SeasonDay(firstEnded_), SeasonDay(lastEnded_), points_.size());
}

// The record counts towards the scale so that its line falls within it: seasons of 120 and 300
// with a record of 450 give an axis built from all three numbers.
ValueAxis SeasonsChart::PointsAxis() const
{
    std::vector<int> values = points_;
    if (leaderPoints_) {
        values.push_back(*leaderPoints_);
    }
    return ValueAxis(values);
}

void SeasonsChart::DrawScale(QPainter& painter, const QRect& plot, const ValueAxis& axis) const
{
    painter.setPen(QPen(kBlack, 1));
    painter.drawRect(plot);
    for (const std::int64_t value : {axis.High(), axis.Low()}) {
        DrawTextAt(painter, {static_cast<qreal>(plot.left() - kScaleGap), axis.Y(value, plot)},
            Qt::AlignRight | Qt::AlignVCenter, QString::number(value), kNavy);
    }
}

QPolygonF SeasonsChart::Places(const QRect& plot, const ValueAxis& axis) const
{
    // The first and the last season's rings clear of the plot's sides.
    const QRect places = plot.adjusted(kRingRoom, 0, -kRingRoom, 0);
    // Only the sides are narrowed, by kRingRoom each: a plot from 40 to 440 puts the dots between
    // 48 and 432, while their heights still use the whole plot.
    QPolygonF seasons;
    for (std::size_t index = 0; index < points_.size(); ++index) {
        seasons << QPointF(XAt(index, points_.size(), places), axis.Y(points_[index], plot));
    }
    return seasons;
}

// An index past the end counts as no selection, as Select stores what it gets unchecked.
// DrawLeader and DrawSeasons both ask here, so the label is placed with regard to the same ring
// that is painted.
std::optional<QPointF> SeasonsChart::Ringed(const QPolygonF& seasons) const
{
    if (!selected_ || *selected_ >= points_.size()) {
        return std::nullopt;
    }
    return seasons.at(static_cast<qsizetype>(*selected_));
}

void SeasonsChart::DrawLeader(
    QPainter& painter, const QRect& plot, const ValueAxis& axis, const QPolygonF& seasons) const
{
    if (!leaderPoints_) {
        return;
    }
    const qreal y = axis.Y(*leaderPoints_, plot);
    painter.setPen(ChartPen(kDarkRed, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    // TRANSLATORS: over the leader record's line in the chart of all seasons' points.
    const QString label = FormatQ(TrQ("līderis: {0}"), *leaderPoints_);
    const QFontMetrics metrics = painter.fontMetrics();
    // The label may also use the strip DrawChart left above the plot, one text height and two gaps
    // high; on the other three sides it stays a pixel inside the frame.
    const QRectF room = QRectF(plot).adjusted(1, -metrics.height() - 2 * kScaleGap, -1, -1);
    const std::optional<QRectF> box = LeaderLabel(QSizeF(metrics.horizontalAdvance(label), metrics.height()),
        y, room, SeasonMarks(seasons, Ringed(seasons), plot), painter.device()->devicePixelRatioF());
    // With no box the line goes without its words, and the legend still explains it.
    if (box) {
        DrawTextIn(painter, *box, label, kDarkRed);
    }
}

void SeasonsChart::DrawSeasons(QPainter& painter, const QPolygonF& seasons) const
{
    painter.setPen(QPen(kNavy, 1));
    // A polyline of one point paints nothing, so a lone season shows only as its dot. The dots,
    // then the ring, come after the line to lie on top of it.
    painter.drawPolyline(seasons);
    for (const QPointF& season : seasons) {
        DrawDot(painter, season, kNavy);
    }
    if (const std::optional<QPointF> ring = Ringed(seasons)) {
        DrawRing(painter, *ring);
    }
}

} // namespace tumsvaldis::ui
