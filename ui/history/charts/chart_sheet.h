// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tumsvaldis::ui {

// A picture of the history, painted on a sheet of the game's notepad paper at whatever size and
// scale it is shown, never scaled up. It takes the keyboard focus in its turn, and a screen reader
// finds it as a chart with its title for a name and, as its description, the picture in words.
class ChartSheet : public QWidget {
    Q_OBJECT

public:
    ChartSheet(const QString& title, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    // Draws the chart in the room the paper leaves under the title.
    virtual void DrawChart(QPainter& painter, const QRect& room) const = 0;

private:
    void DrawFocus(QPainter& painter, const QRect& paper);

    QString title_;
};

} // namespace tumsvaldis::ui
