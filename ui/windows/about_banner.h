// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tumsvaldis::ui {

// Picture1 of the About box: the author's name mark, two lines of widely spaced black capitals on
// an amber ground, 262 x 55 pixels in a flat one-pixel frame. Drawn as it is painted, so it stays
// sharp on any screen.
class AboutBanner final : public QWidget {
public:
    AboutBanner(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString firstLine_;
    QString secondLine_;
};

} // namespace tumsvaldis::ui
