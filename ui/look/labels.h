// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tumsvaldis::ui {

// How a label takes its room: it shrinks or grows to its text from its top-left corner (or about
// its centre, when centred), keeps the room it was given, or keeps it and wraps its text in it.
enum class LabelSizing { ToText, Fixed, Wrapped };

// How a window's label looks. Every label shows its text as plain text, never as markup.
struct LabelStyle {
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    LabelSizing sizing = LabelSizing::ToText;
    // The window's text colour when not valid.
    QColor colour {};
    // Painted in the window's colours; otherwise the label lets its background show through.
    bool opaque = false;
    // The widest, in pixels, that a label sized to its text grows (0: no bound). A longer text is
    // shown cut off with an ellipsis, and is whole in the label's tooltip and accessible name.
    int widest = 0;
};

// A label in its parent, with the object name that tests and screen readers find it by, at a
// place in pixels. A label that shows a value of the game says in its description what the value
// means; its accessible name stays its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
    const LabelStyle& style, const QString& description = {});

// Shows a new text, sized and cut as the label was made to size and cut it.
void ShowText(QLabel* label, const QString& text);

} // namespace tumsvaldis::ui
