// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/about_banner.h"

#include "ui/look/look.h"

#include <QPainter>

namespace tumsvaldis::ui {

namespace {

// Splits a name at its first space into two lines of capitals and paints them centred in the upper
// and lower halves of a framed amber picture. The constructor prepares the lines and the fixed
// size, and painting only reads them.
constexpr QSize kPicture(262, 55);
constexpr int kBorder = 1;
constexpr QColor kAmber(255, 191, 0);
constexpr qreal kLetterSpacing = 6;

} // namespace

AboutBanner::AboutBanner(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    // The first word on the first line, the rest of the name on the second.
    const QString capitals = name.toUpper();
    const qsizetype space = capitals.indexOf(QLatin1Char(' '));
    // A name without a space goes whole on the first line and leaves the second empty.
    firstLine_ = space < 0 ? capitals : capitals.left(space);
    secondLine_ = space < 0 ? QString() : capitals.mid(space + 1);
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(kPicture + QSize(2 * kBorder, 2 * kBorder));
}

void AboutBanner::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect picture = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    painter.fillRect(picture, kAmber);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont font = GameFont(TextSize::Larger);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLetterSpacing);
    painter.setFont(font);
    // A height of 55 gives 27, so each line gets 28 rows and the two share the middle one.
    const int half = picture.height() / 2;
    painter.drawText(picture.adjusted(0, 0, 0, -half), Qt::AlignCenter, firstLine_);
    painter.drawText(picture.adjusted(0, half, 0, 0), Qt::AlignCenter, secondLine_);
}

} // namespace tumsvaldis::ui
