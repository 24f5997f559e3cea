#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace tumsvaldis::ui {

// Keeps a window's access keys (Alt and a letter) from firing on a key held down, and on a press
// that arrives in the moment after the window has come back to the front: that press was meant
// for the window that has just closed. Other keys pass as always.
class AccessKeyGuard final : public QObject {
public:
    explicit AccessKeyGuard(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* object) const;

    QWidget& window_;
    QElapsedTimer sinceReturn_;
};

} // namespace tumsvaldis::ui
