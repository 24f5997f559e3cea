#pragma once

#include "game/career.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tumsvaldis::ui {

// frmMents: asks the arrested player for the bribe. Paying or refusing is passed on through
// signals; the window shell answers them through the session, which brings the game back and
// unloads this dialog.
class ArrestDialog final : public QWidget {
    Q_OBJECT

public:
    // owner: the hidden main window to centre on.
    ArrestDialog(const Career& game, const QWidget* owner);

signals:
    // "&Jā sapiķošu".
    void payRequested();
    // "&Fu*k off".
    void refuseRequested();

protected:
    // The dialog's two buttons are its only way out; closing it from the window system would
    // leave the game hidden for good.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tumsvaldis::ui
