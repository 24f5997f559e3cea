// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/picture_panel.h"

#include "ui/look/look.h"

#include <QPainter>

namespace tumsvaldis::ui {

namespace {

// Paints a picture inside a one-pixel frame and turns twips measured from the picture's corner
// into panel pixels, shifted by the border. The picture drawn at ratio 1 fixes the panel's size in
// the constructor; painting draws it anew when the panel's pixel ratio differs.
constexpr int kBorder = 1;

QPoint Inner(QPoint twips) { return {kBorder + Px(twips.x()), kBorder + Px(twips.y())}; }

} // namespace

PicturePanel::PicturePanel(Drawing drawing, QWidget* parent)
    : QWidget(parent)
    , drawing_(drawing)
    , picture_(drawing(1.0))
{
    setFixedSize(picture_.width() + 2 * kBorder, picture_.height() + 2 * kBorder);
}

void PicturePanel::AddLine(QPoint fromTwips, QPoint toTwips, int widthPixels)
{
    lines_.push_back({QLine(Inner(fromTwips), Inner(toTwips)), widthPixels});
    update();
}

QRect PicturePanel::Room(int left, int top, int width, int height) const
{
    return {Inner({left, top}), QSize(Px(width), Px(height))};
}

void PicturePanel::Place(QWidget* child, int left, int top, int width, int height) const
{
    child->setGeometry(Room(left, top, width, height));
}

void PicturePanel::paintEvent(QPaintEvent* /*event*/)
{
    if (picture_.devicePixelRatio() != devicePixelRatioF()) {
        picture_ = drawing_(devicePixelRatioF());
    }
    QPainter painter(this);
    painter.setPen(Qt::black);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height, so without the shrinking its right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(kBorder, kBorder, picture_);
    for (const Line& line : lines_) {
        painter.setPen(QPen(Qt::black, line.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line.pixels);
    }
}

} // namespace tumsvaldis::ui
