// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/pixel_runs.h"
#include "ui/artwork/artwork.h"

#include <QList>
#include <QPixmap>
#include <QSet>
#include <QTest>

namespace tumsvaldis::ui {
namespace {

using testing::Run;
using testing::RunsOf;

// Reads the game's drawn artwork back pixel by pixel: the player card, the offer panel, the hand
// pointer and the window icon. AddPictures() feeds the same two panel pictures to the tests of
// palette, frame, paper and binding band. PaperTop() finds where the band ends and the squared
// paper begins, and the paper and band tests measure from that row. The test class has no fields,
// so each test fetches or draws its own images and relies on no earlier one.
constexpr QRgb kBlack = qRgb(0x00, 0x00, 0x00);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kLightGrey = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb kGrey = qRgb(0x80, 0x80, 0x80);
constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x40);
constexpr int kGridPitch = 19;

QSet<QRgb> Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

// The first row of the sheet with white in it: the band and its shadow have none.
int PaperTop(const QImage& picture)
{
    // The outermost pixel on each side is left out because it belongs to the frame.
    for (int y = 1; y < picture.height() - 1; ++y) {
        for (int x = 1; x < picture.width() - 1; ++x) {
            if (picture.pixel(x, y) == kWhite) {
                return y;
            }
        }
    }
    // A picture without white gives -1, which squaredPaper() turns into a failure through its
    // check that the paper starts below row 20.
    return -1;
}

// A QRect built from two points includes both corners, so the last paper column is width - 2: for
// the player card, 252 wide, the paper spans columns 1 to 250 and ends at row 394.
QRect PaperArea(const QImage& picture)
{
    const int top = PaperTop(picture);
    return {QPoint(1, top), QPoint(picture.width() - 2, picture.height() - 2)};
}

// One pixel of another colour disqualifies the column. An ordinary column is grey only where
// horizontal rules cross it, so it is not mistaken for a vertical one.
bool IsRuleColumn(const QImage& picture, const QRect& paper, int x)
{
    for (int y = paper.top(); y <= paper.bottom(); ++y) {
        if (picture.pixel(x, y) != kLightGrey) {
            return false;
        }
    }
    return true;
}

bool IsRuleRow(const QImage& picture, const QRect& paper, int y)
{
    for (int x = paper.left(); x <= paper.right(); ++x) {
        if (picture.pixel(x, y) != kLightGrey) {
            return false;
        }
    }
    return true;
}

// Lines one pitch apart, and no cell wider than a pitch at either end.
void VerifyLattice(const QList<int>& lines, int first, int last)
{
    // front() and back() need a list that is not empty, so this comes first. A failed check
    // returns from this helper only; the calling test records the failure and carries on.
    QVERIFY(!lines.isEmpty());
    // The sheet may cut its first and last cells, so up to 18 pixels may lie before the first rule
    // and after the last one.
    QVERIFY(lines.front() - first < kGridPitch);
    QVERIFY(last - lines.back() < kGridPitch);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines[i] - lines[i - 1], kGridPitch);
    }
}

void AddPictures()
{
    // The table carries the columns for several tests; one that needs only the picture, such as
    // frame(), fetches just that.
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("player card") << PlayerCardPicture() << QSize(252, 396) << 5;
    QTest::newRow("offer panel") << OfferPanelPicture() << QSize(423, 510) << 8;
}

// Each pixel of the plain drawing as a square of factor x factor pixels.
QImage Enlarged(const QImage& plain, int factor)
{
    // The fast transformation copies the nearest pixel. A smooth one would blend neighbours and
    // invent colours the drawing does not have.
    return plain.scaled(plain.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage CursorImage() { return HandCursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void sizeAndPalette_data() { AddPictures(); }
    void sizeAndPalette()
    {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
        // This is an upper bound, not an exact count; smoothed edges would add blended shades and
        // push the number up.
        QVERIFY(Colours(picture).size() <= 6);
    }

    void frame_data() { AddPictures(); }
    void frame()
    {
        QFETCH(QImage, picture);
        const QRect edge = picture.rect();
        // The ring just inside the edge must hold no black, which together with the black outer
        // ring fixes the frame at exactly one pixel.
        const QRect inside = edge.adjusted(1, 1, -1, -1);
        for (int x = edge.left(); x <= edge.right(); ++x) {
            QCOMPARE(picture.pixel(x, edge.top()), kBlack);
            QCOMPARE(picture.pixel(x, edge.bottom()), kBlack);
        }
        for (int y = edge.top(); y <= edge.bottom(); ++y) {
            QCOMPARE(picture.pixel(edge.left(), y), kBlack);
            QCOMPARE(picture.pixel(edge.right(), y), kBlack);
        }
        for (int x = inside.left(); x <= inside.right(); ++x) {
            QVERIFY(picture.pixel(x, inside.top()) != kBlack);
            QVERIFY(picture.pixel(x, inside.bottom()) != kBlack);
        }
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            QVERIFY(picture.pixel(inside.left(), y) != kBlack);
            QVERIFY(picture.pixel(inside.right(), y) != kBlack);
        }
    }

    void squaredPaper_data() { AddPictures(); }
    void squaredPaper()
    {
        QFETCH(QImage, picture);
        const QRect paper = PaperArea(picture);
        QVERIFY(paper.top() > 20);
        // More than 190 rows guarantee several rules, so the pitch check has neighbours to
        // compare.
        QVERIFY(paper.height() > 10 * kGridPitch);
        QList<int> columns;
        for (int x = paper.left(); x <= paper.right(); ++x) {
            if (IsRuleColumn(picture, paper, x)) {
                columns.append(x);
            }
        }
        QList<int> rows;
        for (int y = paper.top(); y <= paper.bottom(); ++y) {
            if (IsRuleRow(picture, paper, y)) {
                rows.append(y);
            }
        }
        VerifyLattice(columns, paper.left(), paper.right());
        VerifyLattice(rows, paper.top(), paper.bottom());
        // The lists above hold only complete lines. This pass over the whole sheet catches a stray
        // grey pixel or a third colour between them.
        for (int y = paper.top(); y <= paper.bottom(); ++y) {
            for (int x = paper.left(); x <= paper.right(); ++x) {
                const bool onRule = columns.contains(x) || rows.contains(y);
                QCOMPARE(picture.pixel(x, y), onRule ? kLightGrey : kWhite);
            }
        }
    }

    void bindingBand_data() { AddPictures(); }
    void bindingBand()
    {
        QFETCH(QImage, picture);
        QFETCH(int, slotCount);
        // From top to bottom come the frame in row 0, the band, one row of shadow and the paper.
        // If the paper starts at row 26, the shadow is row 25 and the band is 24 rows high, from 1
        // to 24.
        const int shadow = PaperTop(picture) - 1;
        QCOMPARE(RunsOf(picture, shadow, kGrey).size(), 1);
        QCOMPARE(RunsOf(picture, shadow, kGrey).front().length, picture.width() - 2);
        const int bandHeight = shadow - 1;
        QVERIFY(bandHeight >= 20 && bandHeight <= 28);

        const QList<Run> holes = RunsOf(picture, 1 + bandHeight / 2, kNavy);
        // The count is compared before holes[1] is read, as the pitch needs at least two holes;
        // the table asks for 5 and 8.
        QCOMPARE(holes.size(), slotCount);
        const int pitch = holes[1].start - holes[0].start;
        for (qsizetype i = 0; i < holes.size(); ++i) {
            const Run& hole = holes[i];
            QCOMPARE(hole.length, holes[0].length);
            QCOMPARE(hole.start - holes[0].start, i * pitch);
            QCOMPARE(picture.pixel(hole.start - 1, 1 + bandHeight / 2), kGrey);
            QCOMPARE(picture.pixel(hole.start + hole.length, 1 + bandHeight / 2), kGrey);
        }
        // Both margins count the pixels between the frame and the nearest hole: a first hole
        // starting at column 10 leaves 9, columns 1 to 9. A difference of two is allowed.
        const int leftMargin = holes.front().start - 1;
        const int rightMargin = picture.width() - 1 - (holes.back().start + holes.back().length);
        QVERIFY(qAbs(leftMargin - rightMargin) <= 2);
    }

    // On a screen of twice the pixels everything is drawn with twice the pixels, each pixel of
    // the plain drawing a 2 x 2 square: as sharp as the plain one.
    void drawnForTwiceThePixels_data()
    {
        QTest::addColumn<QImage>("plain");
        QTest::addColumn<QImage>("doubled");
        // Two QImages are equal only if their formats match too, so both sides are brought to the
        // same one.
        const auto argb = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); };
        QTest::newRow("player card") << argb(PlayerCardPicture()) << argb(PlayerCardPicture(2.0));
        QTest::newRow("offer panel") << argb(OfferPanelPicture()) << argb(OfferPanelPicture(2.0));
        QTest::newRow("hand pointer")
            << argb(HandCursor(1.0).pixmap().toImage()) << argb(HandCursor(2.0).pixmap().toImage());
        QTest::newRow("window icon") << argb(WindowIcon().pixmap(QSize(16, 16), 1.0).toImage())
                                     << argb(WindowIcon().pixmap(QSize(16, 16), 2.0).toImage());
    }
    void drawnForTwiceThePixels()
    {
        QFETCH(QImage, plain);
        QFETCH(QImage, doubled);
        QCOMPARE(plain.devicePixelRatio(), 1.0);
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QImage expected = Enlarged(plain, 2);
        // The enlarged copy takes the ratio of the doubled drawing, so that the two differ in
        // nothing but their pixels.
        expected.setDevicePixelRatio(2.0);
        QCOMPARE(doubled, expected);
    }

    void theHandPointerKeepsItsFingertipOnEveryScreen()
    {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QCursor hand = HandCursor(ratio);
            // The hot spot and the size are in logical pixels and must not grow with the ratio: at
            // 1.5 the pixmap is 48 pixels wide, still 32 logical ones.
            QCOMPARE(hand.hotSpot(), QPoint(4, 0));
            QCOMPARE(hand.pixmap().deviceIndependentSize(), QSizeF(32, 32));
        }
    }

    void windowIcon()
    {
        const QIcon icon = WindowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize> {QSize(16, 16)});
        const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(16, 16));
        for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)}) {
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
        QSet<QRgb> inks;
        int topRow = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
                if (qAlpha(pixel) == 0) {
                    continue;
                }
                inks.insert(pixel);
                // The first inked pixel fixes topRow; the second condition then holds for the rest
                // of that row only, so lower rows may use other colours.
                if (topRow < 0 || topRow == y) {
                    topRow = y;
                    QCOMPARE(pixel, kBlack); // the crown of the hat
                }
            }
        }
        // Comparing sets fails on a missing ink as well as on an extra one.
        QCOMPARE(inks, (QSet<QRgb> {kBlack, kGrey, kLightGrey, kWhite}));
    }

    void handCursorDrawing()
    {
        const QCursor cursor = HandCursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(4, 0));
        const QImage image = CursorImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // The hot spot has to lie on ink, or the pointer would click beside its fingertip.
        QCOMPARE(image.pixel(4, 0), qRgba(0, 0, 0, 255));
        int white = 0;
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    continue;
                }
                // The hand fills only the upper left 16 x 18 pixels of its 32 x 32 pixmap.
                QVERIFY2(x < 16 && y < 18, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                QVERIFY(pixel == kBlack || pixel == kWhite);
                ++(pixel == kBlack ? black : white);
            }
        }
        QVERIFY(white > 0);
        QVERIFY(black > 0);
    }

    void handCursorCuff()
    {
        const QImage image = CursorImage();
        QList<Run> cuff;
        // The cuff is the last three inked rows, 15 to 17: one black run in each, of the same
        // start and length, with no white.
        for (int y = 15; y < 18; ++y) {
            const QList<Run> black = RunsOf(image, y, kBlack);
            QCOMPARE(black.size(), 1);
            QCOMPARE(RunsOf(image, y, kWhite).size(), 0);
            cuff.append(black.front());
        }
        QVERIFY(cuff[0].length >= 8);
        for (const Run& row : cuff) {
            QCOMPARE(row.start, cuff[0].start);
            QCOMPARE(row.length, cuff[0].length);
        }
    }
};

} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::ArtworkTest)
#include "artwork_test.moc"
