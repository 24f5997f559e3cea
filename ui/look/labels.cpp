// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/labels.h"

#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QVariant>

namespace tumsvaldis::ui {

namespace {

// A label that sizes to its text keeps here the x of the point it grows from: its left edge, or
// its centre when centred.
constexpr const char* kAnchor = "anchorX";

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
        adjustSize();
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
    void Cut()
    {
        const QString shown = fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width());
        setText(shown);
        const QString hidden = shown == whole_ ? QString() : whole_;
        setToolTip(hidden);
        setAccessibleName(hidden);
    }

    int widest_;
    QString whole_;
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
