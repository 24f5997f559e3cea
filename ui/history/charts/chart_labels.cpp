// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/charts/chart_labels.h"

#include "ui/history/charts/chart_drawing.h"

namespace tumsvaldis::ui {

namespace {

// The plot's frame is drawn on its edges; labels stay inside it.
QRectF InsideFrame(const QRect& plot) { return QRectF(plot).adjusted(1, 1, -1, -1); }

// The crosses sit on the rating line, whose points match the days one for one, so a day's index
// finds its cross's centre.
Keepout DayMarks(const std::vector<DayMark>& days, const QRect& plot)
{
    Keepout marks;
    const QPolygonF rating = DayLine(days, &DayMark::rating, plot);
    marks.lines.push_back({rating, kChartPenWidth});
    marks.lines.push_back({DayLine(days, &DayMark::money, plot), kChartPenWidth});
    for (std::size_t day = 0; day < days.size(); ++day) {
        if (days[day].arrests > 0) {
            marks.boxes.push_back(CrossBox(rating.at(static_cast<qsizetype>(day))));
        }
    }
    return marks;
}

} // namespace

QPolygonF DayLine(const std::vector<DayMark>& days, int DayMark::*value, const QRect& plot)
{
    std::vector<int> values;
    values.reserve(days.size());
    for (const DayMark& day : days) {
        values.push_back(day.*value);
    }
    // Each call builds its own axis, so rating and money each span the plot's full height,
    // whatever their sizes.
    const ValueAxis axis(values);
    QPolygonF line;
    for (std::size_t day = 0; day < days.size(); ++day) {
        line << QPointF(XAt(day, days.size(), plot), axis.Y(values[day], plot));
    }
    return line;
}

// Collects a text and its possible places for each change of rank, then has them all placed in one
// call so that the numbers also keep clear of each other. Texts and choices grow together, and
// places is read by the same index, so the three must stay in step.
std::vector<PlacedText> RankNumbers(
    const std::vector<DayMark>& days, const QRect& plot, const QFontMetrics& metrics, qreal ratio)
{
    const QRectF room = InsideFrame(plot);
    std::vector<QString> texts;
    std::vector<LabelChoices> choices;
    // Starts at the second day, as each day is compared with the one before. Ranks 3, 3, 2, 2, 5
    // give the number 2 at index 2 and 5 at index 4.
    for (std::size_t day = 1; day < days.size(); ++day) {
        if (days[day].rank != days[day - 1].rank) {
            texts.push_back(QString::number(days[day].rank));
            const QSizeF size(metrics.horizontalAdvance(texts.back()), metrics.height());
            choices.push_back(BesideUpright(XAt(day, days.size(), plot), size, room));
        }
    }
    const std::vector<std::optional<QRectF>> places = PlaceLabels(choices, DayMarks(days, plot), room, ratio);
    std::vector<PlacedText> numbers;
    for (std::size_t number = 0; number < places.size(); ++number) {
        if (places[number]) {
            numbers.push_back({texts[number], *places[number]});
        }
    }
    return numbers;
}

Keepout SeasonMarks(const QPolygonF& seasons, std::optional<QPointF> ring, const QRect& plot)
{
    Keepout marks;
    marks.lines.push_back({seasons, 1});
    marks.lines.push_back({QPolygonF({plot.topLeft(), plot.topRight()}), 1});
    for (const QPointF& season : seasons) {
        marks.boxes.push_back(DotBox(season));
    }
    // Without a selected season there is no ring to keep clear of.
    if (ring) {
        marks.boxes.push_back(RingBox(*ring));
    }
    return marks;
}

// Takes the marks by value, so the leader's line is added to this call's own copy. One set of
// choices goes in, and front() takes its one result, which is empty when no place was found.
std::optional<QRectF> LeaderLabel(QSizeF size, qreal y, const QRectF& room, Keepout marks, qreal ratio)
{
    marks.lines.push_back({QPolygonF({QPointF(room.left(), y), QPointF(room.right(), y)}), kChartPenWidth});
    return PlaceLabels({AlongLevel(y, size, room)}, marks, room, ratio).front();
}

} // namespace tumsvaldis::ui
