// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>

namespace tumsvaldis::ui::testing {

// An unbroken stretch of one colour along a row of a picture.
struct Run {
    int start;
    int length;
};

inline QList<Run> RunsOf(const QImage& picture, int y, QRgb colour)
{
    QList<Run> runs;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) != colour) {
            continue;
        }
        if (runs.isEmpty() || runs.back().start + runs.back().length != x) {
            runs.append({x, 0});
        }
        ++runs.back().length;
    }
    return runs;
}

} // namespace tumsvaldis::ui::testing
