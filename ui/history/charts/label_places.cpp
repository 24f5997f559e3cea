// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/charts/label_places.h"

#include "ui/history/charts/chart_drawing.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tumsvaldis::ui {

namespace {

// How far each choice moves from the one before it, in parts of the label's size.
constexpr qreal kStepsPerLabel = 2;
// How far from a level line its label may go, in the label's heights, and still be read as its.
constexpr qreal kLevelReach = 2;

QRectF Grown(const QRectF& box, qreal by) { return box.adjusted(-by, -by, by, by); }

// Whether the segment from a to b passes through the box (Liang and Barsky's clipping).
bool SegmentMeetsBox(QPointF from, QPointF to, const QRectF& box)
{
    if (std::max(from.x(), to.x()) < box.left() || std::min(from.x(), to.x()) > box.right()
        || std::max(from.y(), to.y()) < box.top() || std::min(from.y(), to.y()) > box.bottom()) {
        return false;
    }
    const QPointF along = to - from;
    const std::array<std::pair<qreal, qreal>, 4> sides {{
        {-along.x(), from.x() - box.left()},
        {along.x(), box.right() - from.x()},
        {-along.y(), from.y() - box.top()},
        {along.y(), box.bottom() - from.y()},
    }};
    qreal enter = 0;
    qreal leave = 1;
    for (const auto& [towards, room] : sides) {
        if (towards == 0) {
            if (room < 0) {
                return false;
            }
            continue;
        }
        const qreal at = room / towards;
        if (towards < 0) {
            enter = std::max(enter, at);
        } else {
            leave = std::min(leave, at);
        }
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

// A piece of a line, and how far the line's pixels reach beyond it.
struct Segment {
    QPointF from;
    QPointF to;
    qreal reach = 0;
};

// The keepout's line segments whose pixels at this ratio come into the span.
std::vector<Segment> SegmentsNear(const Keepout& keepout, const QRectF& span, qreal ratio)
{
    std::vector<Segment> near;
    for (const Keepout::Line& line : keepout.lines) {
        // Half the pen, and a device pixel of smoothing.
        const qreal reach = line.penWidth / 2 + 1 / ratio;
        const QRectF reached = Grown(span, reach);
        // The first point alone stands for a line of one point.
        for (qsizetype point = 0; point < line.points.size(); ++point) {
            const Segment segment {line.points[std::max<qsizetype>(point - 1, 0)], line.points[point], reach};
            if (SegmentMeetsBox(segment.from, segment.to, reached)) {
                near.push_back(segment);
            }
        }
    }
    return near;
}

// The box all of a label's choices take, with the room kept around them.
QRectF Span(const LabelChoices& choices)
{
    QRectF span;
    for (const QRectF& choice : choices) {
        span = span.united(choice);
    }
    // A pixel for the rounding to device pixels.
    return Grown(span, kLabelGap + 1);
}

bool Clear(const QRectF& cover, const std::vector<Segment>& lines, const std::vector<QRectF>& boxes,
    const std::vector<QRectF>& placed, qreal ratio)
{
    const QRectF kept = Grown(cover, kLabelGap);
    const auto meets = [&](const QRectF& other) { return kept.intersects(PixelCover(other, ratio)); };
    if (std::ranges::any_of(placed, meets) || std::ranges::any_of(boxes, meets)) {
        return false;
    }
    return std::ranges::none_of(lines,
        [&](const Segment& line) { return SegmentMeetsBox(line.from, line.to, Grown(kept, line.reach)); });
}

} // namespace

QRectF PixelCover(const QRectF& box, qreal ratio)
{
    const qreal left = std::floor(box.left() * ratio) / ratio;
    const qreal top = std::floor(box.top() * ratio) / ratio;
    const qreal right = std::ceil(box.right() * ratio) / ratio;
    const qreal bottom = std::ceil(box.bottom() * ratio) / ratio;
    return {QPointF(left, top), QPointF(right, bottom)};
}

std::vector<std::optional<QRectF>> PlaceLabels(
    const std::vector<LabelChoices>& labels, const Keepout& keepout, const QRectF& room, qreal ratio)
{
    std::vector<std::optional<QRectF>> places;
    std::vector<QRectF> placed;
    for (const LabelChoices& choices : labels) {
        const std::vector<Segment> lines = SegmentsNear(keepout, Span(choices), ratio);
        const auto chosen = std::ranges::find_if(choices, [&](const QRectF& choice) {
            const QRectF cover = PixelCover(choice, ratio);
            return room.contains(cover) && Clear(cover, lines, keepout.boxes, placed, ratio);
        });
        places.push_back(chosen == choices.end() ? std::nullopt : std::optional<QRectF>(*chosen));
        if (chosen != choices.end()) {
            placed.push_back(*chosen);
        }
    }
    return places;
}

LabelChoices BesideUpright(qreal x, QSizeF size, const QRectF& room)
{
    LabelChoices choices;
    const qreal step = size.height() / kStepsPerLabel;
    for (qreal top = room.top(); top + size.height() <= room.bottom(); top += step) {
        choices.emplace_back(QPointF(x + kScaleGap, top), size);
        choices.emplace_back(QPointF(x - kScaleGap - size.width(), top), size);
    }
    return choices;
}

LabelChoices AlongLevel(qreal y, QSizeF size, const QRectF& room)
{
    LabelChoices choices;
    const qreal step = size.width() / kStepsPerLabel;
    const qreal farthest = kLevelReach * size.height();
    for (qreal away = kScaleGap + kLabelGap; away <= farthest; away += size.height() / kStepsPerLabel) {
        for (const qreal top : {y - away - size.height(), y + away}) {
            for (qreal right = room.right(); right - size.width() >= room.left(); right -= step) {
                choices.emplace_back(QPointF(right - size.width(), top), size);
            }
        }
    }
    return choices;
}

} // namespace tumsvaldis::ui
