// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/labels.h"

#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QStyle>
#include <QVariant>

#include <optional>

namespace tumsvaldis::ui {

namespace {

// A label that sizes to its text keeps here the x of the point it grows from: its left edge, or
// its centre when centred.
constexpr const char* kAnchor = "anchorX";

// The size QLabel's size hint gives a label of one line of plain text: its text's bounding box.
// QLabel lays the text out three times to find it (for its size hint and for both sides of its
// minimum size hint); this lays it out once, as QLabel does for the hint. A label with a margin,
// an indent, a frame, a buddy or a minimum size, whose hint holds more, is left to Qt.
std::optional<QSize> OneLineTextSize(QLabel& label)
{
    label.ensurePolished();
    const bool bare = label.textFormat() == Qt::PlainText && !label.wordWrap() && label.margin() == 0
        && label.indent() < 0 && label.frameWidth() == 0 && label.buddy() == nullptr
        && label.contentsMargins().isNull() && label.minimumSize().isNull();
    if (!bare) {
        return std::nullopt;
    }
    const QString text = label.text();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // As QLabel does: no centring, which would only round the size.
    const Qt::Alignment flags
        = QStyle::visualAlignment(direction, label.alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    constexpr int kUnbounded = 2000;
    return label.fontMetrics()
        .boundingRect(0, 0, kUnbounded, kUnbounded, static_cast<int>(flags.toInt()), text)
        .size();
}

// Sizes the label to its text, as QWidget::adjustSize would.
void AdjustToText(QLabel& label)
{
    if (const std::optional<QSize> size = OneLineTextSize(label)) {
        label.resize(*size);
    } else {
        label.adjustSize();
    }
}

// A label that grows with its text up to a width, and shows of a longer text as much as that
// width holds, cut off with an ellipsis; a cut text is whole in its tooltip and accessible name.
class CutLabel final : public QLabel {
public:
    CutLabel(int widest, QWidget* parent)
        : QLabel(parent)
        , widest_(widest)
    { }

    void ShowWhole(const QString& text)
    {
        whole_ = text;
        Cut();
    }

    void FitToWhole()
    {
        setText(whole_);
        AdjustToText(*this);
        if (width() > widest_) {
            resize(widest_, height());
        }
        Cut();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Cut();
    }

private:
    // The text is laid out again only when it, the room or the font changed since it was last
    // cut: the label is resized once more as it is first shown, to the room it already has.
    void Cut()
    {
        const int room = contentsRect().width();
        if (cutText_ != whole_ || cutRoom_ != room || cutFont_ != font()) {
            cutText_ = whole_;
            cutRoom_ = room;
            cutFont_ = font();
            shown_ = fontMetrics().elidedText(whole_, Qt::ElideRight, room);
            const QString hidden = shown_ == whole_ ? QString() : whole_;
            setToolTip(hidden);
            setAccessibleName(hidden);
        }
        setText(shown_);
    }

    int widest_;
    QString whole_;
    QString cutText_;
    QString shown_;
    int cutRoom_ = -1;
    QFont cutFont_;
};

void SetText(QLabel* label, const QString& text)
{
    if (auto* cut = dynamic_cast<CutLabel*>(label)) {
        cut->ShowWhole(text);
    } else {
        label->setText(text);
    }
}

void FitToText(QLabel* label)
{
    const QVariant anchor = label->property(kAnchor);
    if (!anchor.isValid()) {
        return;
    }
    if (auto* cut = dynamic_cast<CutLabel*>(label)) {
        cut->FitToWhole();
    } else {
        AdjustToText(*label);
    }
    if (label->alignment().testFlag(Qt::AlignHCenter)) {
        label->move(anchor.toInt() - label->width() / 2, label->y());
    }
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
    const LabelStyle& style, const QString& description)
{
    QLabel* label = style.widest > 0 ? new CutLabel(style.widest, parent) : new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font);
    label->setAlignment(style.alignment | Qt::AlignTop);
    label->setAutoFillBackground(style.opaque);
    label->setWordWrap(style.sizing == LabelSizing::Wrapped);
    if (style.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, style.colour);
        label->setPalette(palette);
    }
    if (!description.isEmpty()) {
        label->setAccessibleDescription(description);
    }
    label->setGeometry(place);
    SetText(label, text);
    if (style.sizing == LabelSizing::ToText) {
        const bool centred = style.alignment.testFlag(Qt::AlignHCenter);
        label->setProperty(kAnchor, centred ? place.x() + place.width() / 2 : place.x());
        FitToText(label);
    }
    return label;
}

void ShowText(QLabel* label, const QString& text)
{
    SetText(label, text);
    FitToText(label);
}

} // namespace tumsvaldis::ui
