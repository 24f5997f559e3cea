// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork/app_icon.h"

#include "ui/artwork/artwork.h"

#include <QPainter>

#include <algorithm>

namespace tumsvaldis::ui {

namespace {

// Enlarges the window icon's design by a whole factor without smoothing and copies it into the
// middle of a clear square.
constexpr int kDesignSize = 16;

} // namespace

QImage AppIcon(int size)
{
    const QImage design = WindowIcon().pixmap(QSize(kDesignSize, kDesignSize), 1.0).toImage();
    // Size 40 gives blocks of 2, a 32-pixel picture and a margin of 4; below 16 the block stays 1
    // and the edges are cut off.
    const int blockSize = std::max(1, size / kDesignSize);
    const QImage blocks
        = design.scaled(design.size() * blockSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage((size - blocks.width()) / 2, (size - blocks.height()) / 2, blocks);
    return icon;
}

} // namespace tumsvaldis::ui
