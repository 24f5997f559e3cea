// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

namespace tumsvaldis::ui {

// One line of plain text laid out once and kept: it gives the bounding box QFontMetrics gives the
// text and draws it as QPainter::drawText(rect, flags, text) does, glyph for glyph, without laying it
// out again for each paint. A label repaints its text far more often than the text changes.
class LaidOutLine {
public:
    LaidOutLine();
    LaidOutLine(const LaidOutLine&) = delete;
    LaidOutLine& operator=(const LaidOutLine&) = delete;
    LaidOutLine(LaidOutLine&&) = delete;
    LaidOutLine& operator=(LaidOutLine&&) = delete;
    ~LaidOutLine();

    // Whether drawText lays the text out as this does: one line, left to right, with nothing that
    // drawText replaces or treats apart (line breaks, tabs, length variants).
    static bool Holds(const QString& text);

    // Lays the text out in the font, unless that is what is laid out already.
    void LayOut(const QString& text, const QFont& font);
    // The size of QFontMetrics::boundingRect(QRect(0, 0, 2000, 2000), flags, text).
    QSize BoundingSize(Qt::Alignment flags) const;
    // Draws as painter.drawText(rect, flags, text) with the painter's font.
    void Draw(QPainter& painter, const QRect& rect, Qt::Alignment flags) const;

private:
    QString text_;
    QFont font_;
    std::unique_ptr<QTextLayout> layout_;
    qreal width_ = 0;
    qreal height_ = 0;
};

} // namespace tumsvaldis::ui
