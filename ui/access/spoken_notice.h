// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tumsvaldis::ui {

// A notice a screen reader speaks the moment it appears, and nobody sees: it has no size. Qt 6.4's
// accessibility bridge has no announcement of its own, and of a changed name or description it
// sends no text that Orca can speak; a notification that appears is spoken by name.
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget& window);

    void Say(const QString& text);

protected:
    // A notice left standing would be spoken again when its window is shown again.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Tells screen readers that a spoken notice is a notification, which they speak when it appears.
// Installing it again does nothing.
void InstallSpokenNoticeRole();

// Says the text aloud through a screen reader, in the program's active window. False when no
// shown window of the program is active, so there is no one to say it to yet.
bool SayAloud(const QString& text);

} // namespace tumsvaldis::ui
