// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLine>
#include <QWidget>

#include <vector>

namespace tumsvaldis::ui {

// A picture in a flat one-pixel frame, sized to the picture, with black lines drawn over it.
// Children are placed in twips from the inner corner, inside the frame. The picture is drawn for
// the pixel ratio of the screen the panel is shown on.
class PicturePanel final : public QWidget {
public:
    // Draws the picture for a device pixel ratio.
    using Drawing = QImage (*)(qreal devicePixelRatio);

    PicturePanel(Drawing drawing, QWidget* parent);

    // A black line between two points given in twips from the inner corner.
    void AddLine(QPoint fromTwips, QPoint toTwips, int widthPixels);
    // A child's place, given in twips from the inner corner, in pixels of the panel.
    QRect Room(int left, int top, int width, int height) const;
    void Place(QWidget* child, int left, int top, int width, int height) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QLine pixels;
        int width = 1;
    };

    Drawing drawing_;
    QImage picture_;
    std::vector<Line> lines_;
};

} // namespace tumsvaldis::ui
