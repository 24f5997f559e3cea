// SPDX-License-Identifier: GPL-3.0-or-later
#include "xlinklabel.h"

#include "common/twips.h"
#include "link_label_accessible.h"
#include "mouse_capture.h"
#include "qt_conversions.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace tumsvaldis::controls {

namespace {

// In twips, the model's unit; the constructor divides by kTwipsPerPixel because QWidget::resize
// takes pixels.
constexpr int kNewWidthTwips = 420;
constexpr int kNewHeightTwips = 390;

void OpenWithSystemHandler(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

} // namespace

XLinkLabel::XLinkLabel(const QString& name, const Ambient& ambient, QWidget* parent)
    : QWidget(parent)
    , model_(*this, ambient)
    , opener_(OpenWithSystemHandler)
{
    InstallLinkLabelAccessibility();
    setObjectName(name);
    // Without tracking, Qt reports movement only while a button is held, and the hover look would
    // not follow a bare pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(kNewWidthTwips / kTwipsPerPixel, kNewHeightTwips / kTwipsPerPixel);
    model_.InitNew(name.toStdString());
}

void XLinkLabel::SetLinkOpener(LinkOpener opener) { opener_ = std::move(opener); }

void XLinkLabel::Click()
{
    // Checked here rather than in the mouse handlers, so a disabled label opens nothing when a
    // window calls Click() itself either.
    if (isEnabled()) {
        opener_(QString::fromStdString(model_.URL()));
    }
}

void XLinkLabel::paintEvent(QPaintEvent* /*event*/)
{
    const LinkSurface& surface = model_.Surface();
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(surface.backColour, palette()));
    painter.setFont(ToQFont(surface.font));
    painter.setPen(ToQColor(surface.textColour, palette()));
    // From the top-left corner, cut off at the edges.
    painter.drawText(
        rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(model_.Caption()));
}

void XLinkLabel::resizeEvent(QResizeEvent* /*event*/)
{
    model_.Resize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
}

void XLinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    // While this label holds the capture, the capture has told it of this movement already.
    if (!MouseCapture::IsHeldBy(this)) {
        PointerMoved(event->position());
    }
}

// Every press rewrites the flag, so pressing another button while the left one is held calls the
// click off.
void XLinkLabel::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void XLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt keeps sending events to the widget that was pressed, so the release can lie outside the
    // label; such a release opens nothing.
    const bool clicked
        = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked) {
        Click();
    }
}

void XLinkLabel::Repaint() { update(); }

void XLinkLabel::EnableInput(bool enabled) { setEnabled(enabled); }

void XLinkLabel::PropertyChanged(std::string_view name)
{
    // A string_view need not end in a zero byte, so its length is passed along.
    const QString property = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (property == QStringLiteral("Caption")) {
        setAccessibleName(QString::fromStdString(model_.Caption()));
    }
    emit propertyChanged(property);
}

void XLinkLabel::PointerMoved(QPointF position)
{
    // The capture is given up before each judgement and taken again only when MouseMove returns
    // true, so a false ends it. While it lasts, its callback leads back here with the global
    // position turned into the label's own.
    MouseCapture::Release();
    if (model_.MouseMove(position.x() * kTwipsPerPixel, position.y() * kTwipsPerPixel)) {
        MouseCapture::Take(this, [this](QPointF global) { PointerMoved(mapFromGlobal(global)); });
    }
}

} // namespace tumsvaldis::controls
