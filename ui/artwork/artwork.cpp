// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork/artwork.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tumsvaldis::ui {
namespace {

constexpr QRgb kBlack = qRgb(0x00, 0x00, 0x00);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kLightGrey = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb kGrey = qRgb(0x80, 0x80, 0x80);
constexpr QRgb kBlue = qRgb(0x00, 0x00, 0x80);
constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x40);

constexpr int kBandHeight = 24;
constexpr int kGridPitch = 19; // an 18-px cell and its 1-px rule
constexpr QSize kSlotSize(8, 10);

void Fill(QPainter& painter, const QRect& area, QRgb colour) { painter.fillRect(area, QColor(colour)); }

// Rules sit at multiples of the pitch in picture coordinates, so every sheet shares one lattice.
void DrawSquaredPaper(QPainter& painter, const QRect& paper)
{
    Fill(painter, paper, kWhite);
    const int firstColumn = (paper.left() + kGridPitch - 1) / kGridPitch * kGridPitch;
    for (int x = firstColumn; x <= paper.right(); x += kGridPitch) {
        Fill(painter, QRect(x, paper.top(), 1, paper.height()), kLightGrey);
    }
    const int firstRow = (paper.top() + kGridPitch - 1) / kGridPitch * kGridPitch;
    for (int y = firstRow; y <= paper.bottom(); y += kGridPitch) {
        Fill(painter, QRect(paper.left(), y, paper.width(), 1), kLightGrey);
    }
}

// Equal pitches, with what the division leaves over shared between the two ends.
void DrawBindingBand(QPainter& painter, const QRect& band, int slotCount)
{
    Fill(painter, band, kBlue);
    Fill(painter, QRect(band.left(), band.bottom() + 1, band.width(), 1), kGrey);
    const int pitch = band.width() / slotCount;
    const int firstCentre = band.left() + (band.width() - pitch * slotCount) / 2 + pitch / 2;
    for (int i = 0; i < slotCount; ++i) {
        QRect slot(QPoint(), kSlotSize);
        slot.moveCenter(QPoint(firstCentre + i * pitch, band.center().y()));
        Fill(painter, slot.adjusted(-1, -1, 1, 1), kGrey);
        Fill(painter, slot, kNavy);
    }
}

// A picture of the given size in logical pixels, drawn at the device pixel ratio: painted in
// logical coordinates onto a canvas with as many device pixels as the ratio asks, so that it is
// never scaled up.
QImage Canvas(QSize size, qreal devicePixelRatio, QImage::Format format)
{
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), format);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage NotepadPicture(QSize size, int slotCount, qreal devicePixelRatio)
{
    QImage image = Canvas(size, devicePixelRatio, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawNotepadSheet(painter, QRect(QPoint(), size), slotCount);
    return image;
}

// Pixel art, one character per pixel: '.' clear, '#' black, 'd' dark grey, 'l' light grey,
// 'w' white.
constexpr std::string_view kInks = ".#dlw";

QRgb InkColour(char ink)
{
    switch (ink) {
    case '#':
        return kBlack;
    case 'd':
        return kGrey;
    case 'l':
        return kLightGrey;
    case 'w':
        return kWhite;
    default:
        return qRgba(0, 0, 0, 0);
    }
}

constexpr bool IsPixelArt(std::span<const std::string_view> rows, std::size_t width)
{
    return std::ranges::all_of(rows, [width](std::string_view row) {
        return row.size() == width && row.find_first_not_of(kInks) == std::string_view::npos;
    });
}

QImage Sprite(std::span<const std::string_view> rows, QSize canvas, qreal devicePixelRatio)
{
    QImage image = Canvas(canvas, devicePixelRatio, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] != '.') {
                Fill(painter, QRect(x, y, 1, 1), InkColour(rows[y][x]));
            }
        }
    }
    return image;
}

constexpr std::array<std::string_view, 16> kHatFigure = {
    "......##.##.....",
    ".....#######....",
    ".....#l#####....",
    ".....#######....",
    ".....ddddddd....",
    "..l############.",
    "....#########...",
    ".....#ddddd#....",
    ".....lddddd#....",
    ".....lddddd#....",
    "......lddd#.....",
    ".......ddd......",
    "....##dwwwd##...",
    "...#dddw#wddd#..",
    "..#ldddw#wdddd#.",
    ".#lddddd#ddddd#.",
};
static_assert(IsPixelArt(kHatFigure, 16));

constexpr QPoint kFingertip(4, 0);
constexpr std::array<std::string_view, 18> kPointingHand = {
    "....##..........",
    "...#ww#.........",
    "...#ww#.........",
    "...#ww#.........",
    "...#ww###.......",
    "...#ww#ww###....",
    "...#ww#ww#ww###.",
    ".###ww#ww#ww#ww#",
    "#ww#ww#ww#ww#ww#",
    "#ww#wwwwwwwwwww#",
    "#www#wwwwwwwwww#",
    ".#www#wwwwwwwww#",
    "..#wwwwwwwwwwww#",
    "...#wwwwwwwwww#.",
    "....#wwwwwwww#..",
    "....##########..",
    "....##########..",
    "....##########..",
};
static_assert(IsPixelArt(kPointingHand, 16));
static_assert(kPointingHand[kFingertip.y()][kFingertip.x()] == '#');

// Draws the hat figure at whatever size is asked for, so the window icon is sharp at any scale.
class HatFigureEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QImage image = Drawing((QSizeF(rect.size()) * ratio).toSize());
        image.setDevicePixelRatio(ratio);
        painter->drawImage(rect.topLeft(), image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        return QPixmap::fromImage(Drawing(size));
    }

    // The size is in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal /*scale*/) override
    {
        return pixmap(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override { return {kIconSize}; }

    QIconEngine* clone() const override { return new HatFigureEngine; }

private:
    static constexpr QSize kIconSize {16, 16};

    // The figure fills a square of the smaller side.
    static QImage Drawing(QSize pixels)
    {
        const qreal scale = static_cast<qreal>(std::min(pixels.width(), pixels.height())) / kIconSize.width();
        QImage image = Sprite(kHatFigure, kIconSize, scale);
        image.setDevicePixelRatio(1.0);
        return image;
    }
};

// The hand, drawn once and shared by every control that shows it. It belongs to the application,
// which a cursor must not outlive.
class HandCursorCache final : public QObject {
public:
    using QObject::QObject;

    const QCursor& For(qreal devicePixelRatio)
    {
        if (!cursor_ || ratio_ != devicePixelRatio) {
            cursor_ = HandCursor(devicePixelRatio);
            ratio_ = devicePixelRatio;
        }
        return *cursor_;
    }

private:
    std::optional<QCursor> cursor_;
    qreal ratio_ = 0;
};

} // namespace

QRect DrawNotepadSheet(QPainter& painter, const QRect& area, int slotCount)
{
    Fill(painter, area, kBlack); // what the sheet leaves uncovered is its frame
    const QRect sheet = area.adjusted(1, 1, -1, -1);
    DrawBindingBand(painter, QRect(sheet.topLeft(), QSize(sheet.width(), kBandHeight)), slotCount);
    const QRect paper = sheet.adjusted(0, kBandHeight + 1, 0, 0);
    DrawSquaredPaper(painter, paper);
    return paper;
}

QImage PlayerCardPicture(qreal devicePixelRatio)
{
    return NotepadPicture(QSize(252, 396), 5, devicePixelRatio);
}

QImage OfferPanelPicture(qreal devicePixelRatio)
{
    return NotepadPicture(QSize(423, 510), 8, devicePixelRatio);
}

QIcon WindowIcon() { return QIcon(new HatFigureEngine); }

QCursor HandCursor(qreal devicePixelRatio)
{
    const QPixmap hand = QPixmap::fromImage(Sprite(kPointingHand, QSize(32, 32), devicePixelRatio));
    return QCursor(hand, kFingertip.x(), kFingertip.y());
}

QCursor HandCursor()
{
    static QPointer<HandCursorCache> cache;
    if (cache.isNull()) {
        cache = new HandCursorCache(qGuiApp);
    }
    return cache->For(qGuiApp->devicePixelRatio());
}

} // namespace tumsvaldis::ui
