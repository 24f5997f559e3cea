#include "ui/look/labels.h"

#include <QLabel>
#include <QPalette>
#include <QVariant>

namespace tumsvaldis::ui {

namespace {

// A label that sizes to its text keeps here the x of the point it grows from: its left edge, or
// its centre when centred.
constexpr const char* kAnchor = "anchorX";

void FitToText(QLabel* label)
{
    const QVariant anchor = label->property(kAnchor);
    if (!anchor.isValid()) {
        return;
    }
    label->adjustSize();
    if (label->alignment().testFlag(Qt::AlignHCenter)) {
        label->move(anchor.toInt() - label->width() / 2, label->y());
    }
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
    const LabelStyle& style, const QString& description)
{
    auto* label = new QLabel(text, parent);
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
    if (style.sizing == LabelSizing::ToText) {
        const bool centred = style.alignment.testFlag(Qt::AlignHCenter);
        label->setProperty(kAnchor, centred ? place.x() + place.width() / 2 : place.x());
        FitToText(label);
    }
    return label;
}

void ShowText(QLabel* label, const QString& text)
{
    label->setText(text);
    FitToText(label);
}

} // namespace tumsvaldis::ui
