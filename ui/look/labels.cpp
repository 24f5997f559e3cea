// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/labels.h"

#include "ui/look/laid_out_line.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

#include <optional>

namespace tumsvaldis::ui {

namespace {

// A label that sizes to its text keeps here the x of the point it grows from: its left edge, or
// its centre when centred.
constexpr const char* kAnchor = "anchorX";

// A label of one line of plain text with nothing around it: no margin, indent, frame, buddy or
// minimum size, and no text selection.
bool IsBare(const QLabel& label)
{
    constexpr Qt::TextInteractionFlags kSelection = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    return label.textFormat() == Qt::PlainText && !label.wordWrap() && label.margin() == 0
        && label.indent() < 0 && label.frameWidth() == 0 && label.frameShape() == QFrame::NoFrame
        && label.buddy() == nullptr && label.contentsMargins().isNull() && label.minimumSize().isNull()
        && (label.textInteractionFlags() & kSelection) == 0;
}

// A label that keeps its text laid out between paints and sizings, and draws it as QLabel draws it
// in the Fusion style: the same glyphs at the same places in the same colour. A label that is not
// bare, a text drawText treats apart, or another style is left to QLabel.
class KeptTextLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The size QLabel's size hint gives the label: its text's bounding box. QLabel lays the text out
    // three times to find it (for its size hint and for both sides of its minimum size hint).
    std::optional<QSize> TextSize()
    {
        ensurePolished();
        if (!IsBare(*this) || !LaidOutLine::Holds(text())) {
            return std::nullopt;
        }
        line_.LayOut(text(), font());
        // As QLabel does: no centring, which would only round the size.
        return line_.BoundingSize(Flags() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!PaintsItself()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        line_.LayOut(text(), painter.font());
        line_.Draw(painter, contentsRect(), Flags());
    }

private:
    // Labels stand at the top of their room; a text centred or set at the bottom of a taller room is
    // left to QLabel, whose placing of it at some scale factors this does not match.
    bool PaintsItself() const
    {
        return IsBare(*this) && (alignment() & (Qt::AlignVCenter | Qt::AlignBottom)) == 0
            && LaidOutLine::Holds(text()) && style()->inherits("QFusionStyle");
    }

    Qt::Alignment Flags() const { return QStyle::visualAlignment(Qt::LeftToRight, alignment()); }

    LaidOutLine line_;
};

// Sizes the label to its text, as QWidget::adjustSize would.
void AdjustToText(KeptTextLabel& label)
{
    if (const std::optional<QSize> size = label.TextSize()) {
        label.resize(*size);
    } else {
        label.adjustSize();
    }
}

// A label that grows with its text up to a width, and shows of a longer text as much as that
// width holds, cut off with an ellipsis; a cut text is whole in its tooltip and accessible name.
class CutLabel final : public KeptTextLabel {
public:
    CutLabel(int widest, QWidget* parent)
        : KeptTextLabel(parent)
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
        KeptTextLabel::resizeEvent(event);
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
    } else if (auto* kept = dynamic_cast<KeptTextLabel*>(label)) {
        AdjustToText(*kept);
    } else {
        label->adjustSize();
    }
    if (label->alignment().testFlag(Qt::AlignHCenter)) {
        label->move(anchor.toInt() - label->width() / 2, label->y());
    }
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
    const LabelStyle& style, const QString& description)
{
    QLabel* label = style.widest > 0 ? new CutLabel(style.widest, parent) : new KeptTextLabel(parent);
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
