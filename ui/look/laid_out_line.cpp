// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/laid_out_line.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace tumsvaldis::ui {

namespace {

// Where a box of the size starts across a room, as drawText places it.
qreal Across(Qt::Alignment flags, qreal room, qreal size)
{
    if (flags.testFlag(Qt::AlignRight)) {
        return room - size;
    }
    if (flags.testFlag(Qt::AlignHCenter)) {
        return (room - size) / 2;
    }
    return 0;
}

// Across's rule for the height: a box of 20 in a room of 100 starts at 80 at the bottom, 40 when
// centred, otherwise 0.
qreal Down(Qt::Alignment flags, qreal room, qreal size)
{
    if (flags.testFlag(Qt::AlignBottom)) {
        return room - size;
    }
    if (flags.testFlag(Qt::AlignVCenter)) {
        return (room - size) / 2;
    }
    return 0;
}

} // namespace

LaidOutLine::LaidOutLine() = default;

// Defined here, where QTextLayout is a complete type, because the unique_ptr has to delete it.
LaidOutLine::~LaidOutLine() = default;

bool LaidOutLine::Holds(const QString& text)
{
    constexpr char16_t kLengthVariants = 0x9c;
    return !text.isEmpty() && !text.isRightToLeft() && std::ranges::none_of(text, [](QChar character) {
        return character == u'\n' || character == u'\r' || character == u'\t' || character == kLengthVariants
            || character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
    });
}

// As drawText does it: the line as wide as it likes, left aligned (drawText aligns it itself), at
// the top of the box.
void LaidOutLine::LayOut(const QString& text, const QFont& font)
{
    // The null test matters on the first call: an empty text in the default font would otherwise
    // match the fresh members and leave no layout.
    if (layout_ != nullptr && text == text_ && font == font_) {
        return;
    }
    text_ = text;
    font_ = font;
    layout_ = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    // Keeps the shaped glyphs after endLayout, so that later draws need not shape the text again.
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    // One line takes the whole text, since the width is practically unbounded and Holds refuses
    // line breaks.
    QTextLine line = layout_->createLine();
    constexpr qreal kUnbounded = 0x01000000;
    line.setLineWidth(kUnbounded);
    line.setPosition(QPointF(0, 0));
    layout_->endLayout();
    // The width the text really takes; the line's own width is the unbounded one set above.
    width_ = line.naturalTextWidth();
    height_ = line.height();
}

QSize LaidOutLine::BoundingSize(Qt::Alignment flags) const
{
    constexpr qreal kRoom = 2000;
    // Rounds outwards to whole pixels, so the start counts too: a width of 10.5 gives 11 when left
    // aligned, but centred it spans 994.75 to 1005.25 and gives 12.
    return QRectF(Across(flags, kRoom, width_), Down(flags, kRoom, height_), width_, height_)
        .toAlignedRect()
        .size();
}

// LayOut must have run before, as the line is read from layout_ unchecked.
void LaidOutLine::Draw(QPainter& painter, const QRect& rect, Qt::Alignment flags) const
{
    const QRectF room(rect);
    const qreal down = Down(flags, room.height(), height_);
    const QRectF bounds(room.x() + Across(flags, room.width(), width_), room.y() + down, width_, height_);
    // Only a text that overflows its room pays for saving the painter and clipping.
    const bool clipped = !room.contains(bounds);
    if (clipped) {
        painter.save();
        painter.setClipRect(room, Qt::IntersectClip);
    }
    const QTextLine line = layout_->lineAt(0);
    // The line is placed by its advance, while the clipping test above uses its natural width; the
    // two can differ, for example by trailing spaces.
    line.draw(
        &painter, QPointF(room.x() + Across(flags, room.width(), line.horizontalAdvance()), room.y() + down));
    if (clipped) {
        painter.restore();
    }
}

} // namespace tumsvaldis::ui
