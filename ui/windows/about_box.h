// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace tumsvaldis::ui {

// frmPar: the product with its version, the author with links to them, and a line on the game.
// It reads and changes nothing of the game; the window shell runs its life.
class AboutBox final : public QWidget {
    Q_OBJECT

public:
    AboutBox();

signals:
    // "&Labi" or the close box: the box is done and asks to be unloaded.
    void unloadRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddLinks();
    void Load();

    QLabel* sName_ = nullptr;
    QLabel* sComments_ = nullptr;
};

} // namespace tumsvaldis::ui
