// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/link_label_model.h"

#include <QWidget>

#include <functional>

namespace tumsvaldis::controls {

// A one-line label that behaves like a link: it takes its hover look while the pointer is over it
// and hands its URL to the system's default handler when clicked. It has no keyboard handling
// and tells its window nothing of a hover or a click.
class XLinkLabel final : public QWidget, private LinkLabelView {
    Q_OBJECT

public:
    // Opens a link; the result is of no interest.
    using LinkOpener = std::function<void(const QString& url)>;

    // A newly placed label, known in its window by name.
    XLinkLabel(const QString& name, const Ambient& ambient, QWidget* parent);

    LinkLabelModel& Properties() { return model_; }
    const LinkLabelModel& Properties() const { return model_; }
    // Replaces the system's default handler.
    void SetLinkOpener(LinkOpener opener);
    // Opens the URL, as a click does.
    void Click();

signals:
    // A property was written, so the window's saved settings for this label are out of date. Part of
    // the control's interface, for windows that save their settings; the game's windows do not.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Repaint() override;
    void EnableInput(bool enabled) override;
    void PropertyChanged(std::string_view name) override;
    void PointerMoved(QPointF position);

    LinkLabelModel model_;
    LinkOpener opener_;
    bool pressed_ = false;
};

} // namespace tumsvaldis::controls
