// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork/app_icon.h"
#include "ui/artwork/artwork.h"

#include <QPixmap>
#include <QTest>

namespace tumsvaldis::ui {
namespace {

// Checks that the application icon is the 16 x 16 window icon enlarged by a whole factor. Design()
// renders the window icon once at ratio 1.0, and the test compares AppIcon(size) with it pixel by
// pixel, expecting full transparency outside the picture.
constexpr int kDesignSize = 16;

QImage Design()
{
    return WindowIcon()
        .pixmap(QSize(kDesignSize, kDesignSize), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryDesignPixelAsOneSolidBlock_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("margin");
        // In each row 16 * blockSize + 2 * margin equals size: 24 has no whole factor above 1, so
        // 16 * 1 + 2 * 4 leaves a clear border of four pixels.
        QTest::newRow("16") << 16 << 1 << 0;
        QTest::newRow("24") << 24 << 1 << 4;
        QTest::newRow("32") << 32 << 2 << 0;
        QTest::newRow("48") << 48 << 3 << 0;
        QTest::newRow("64") << 64 << 4 << 0;
        QTest::newRow("128") << 128 << 8 << 0;
        QTest::newRow("256") << 256 << 16 << 0;
    }

    void drawsEveryDesignPixelAsOneSolidBlock()
    {
        QFETCH(int, size);
        QFETCH(int, blockSize);
        QFETCH(int, margin);
        const QImage design = Design();
        // Without this, an empty design would match an equally empty icon.
        QVERIFY(design.hasAlphaChannel() && design.pixelColor(kDesignSize / 2, kDesignSize / 2).alpha() > 0);
        const QImage icon = AppIcon(size).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QPoint inDesign((x - margin) / blockSize, (y - margin) / blockSize);
                // Integer division rounds towards zero, so with blocks of two pixels -1 / 2 would
                // land on design column 0; comparing with the margin first keeps border pixels off
                // the picture.
                const bool onPicture = x >= margin && y >= margin && design.rect().contains(inDesign);
                const QRgb expected = onPicture ? design.pixel(inDesign) : qRgba(0, 0, 0, 0);
                if (icon.pixel(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(icon.pixel(x, y), 8, 16)
                                         .arg(expected, 8, 16)));
                }
            }
        }
    }
};

} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::AppIconTest)
#include "app_icon_test.moc"
