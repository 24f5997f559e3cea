#pragma once

#include "game/career.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tumsvaldis::ui {

// frmMents: asks the arrested player for the bribe. Paying or refusing goes to the rules, which
// bring the game back and unload this dialog.
class ArrestDialog final : public QWidget {
    Q_OBJECT

public:
    // owner: the hidden main window to centre on.
    ArrestDialog(Career& career, const QWidget* owner);

protected:
    // The dialog's two buttons are its only way out; closing it from the window system would
    // leave the game hidden for good.
    void closeEvent(QCloseEvent* event) override;

private:
    Career& career_;
};

} // namespace tumsvaldis::ui
