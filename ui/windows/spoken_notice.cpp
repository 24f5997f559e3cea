#include "ui/windows/spoken_notice.h"

#include <QApplication>
#include <QEvent>

namespace tumsvaldis::ui {

SpokenNotice::SpokenNotice(QWidget& window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("spokenNotice"));
    setFixedSize(0, 0);
    hide();
    window.installEventFilter(this);
}

void SpokenNotice::Say(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}

bool SpokenNotice::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        hide();
    }
    return false;
}

bool SayAloud(const QString& text)
{
    // A window that has just been closed can still be the active one for a moment.
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr || !window->isVisible()) {
        return false;
    }
    auto* notice = window->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new SpokenNotice(*window);
    }
    notice->Say(text);
    return true;
}

} // namespace tumsvaldis::ui
