#include "ui/windows/message_box.h"

#include "platform/folder_lock.h"
#include "ui/look/look.h"
#include "ui/look/texts.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace tumsvaldis::ui {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

constexpr int kUnanswered = -1;

// Room for the title bar's own icon and buttons beside the title.
constexpr int kTitleBarRoom = 120;

// A message box sizes itself to its text whenever its layout asks; a short text under a long title
// would get a title bar too narrow to show the title, so this one widens itself after each time.
class TitledMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
            const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarRoom;
            if (width() < titleWidth) {
                setFixedSize(titleWidth, height());
            }
        }
        return handled;
    }
};

// Shows the box until the player answers and returns the place of the button pressed. The box is
// a child of its parent window: should that window go while the box waits, the box goes with it
// and counts as unanswered.
int Answer(QMessageBox* box)
{
    const QPointer<QMessageBox> waiting(box);
    box->setTextFormat(Qt::PlainText);
    ShowFocusAtOnce(*box);
    box->exec();
    if (waiting.isNull()) {
        return kUnanswered;
    }
    const int answer = static_cast<int>(box->buttons().indexOf(box->clickedButton()));
    delete box;
    return answer;
}

} // namespace

void TellPlayer(QWidget* parent, MessageIcon icon, const QString& text, const QString& title)
{
    auto* box = new TitledMessageBox(BoxIcon(icon), title, text, QMessageBox::NoButton, parent);
    box->addButton(TrQ("Labi"), QMessageBox::AcceptRole);
    Answer(box);
}

bool AskPlayer(QWidget* parent, const QString& text, const QString& title)
{
    auto* box = new TitledMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    // Neither answer has a rejecting role, so Escape and the close box answer nothing: the player
    // has to choose.
    box->setDefaultButton(box->addButton(TrQ("&Jā"), QMessageBox::ActionRole));
    box->addButton(TrQ("&Nē"), QMessageBox::ActionRole);
    return Answer(box) == 0;
}

void TellGameRunsHere()
{
    TellPlayer(nullptr, MessageIcon::Information, QString::fromStdString(platform::HeldElsewhereText()),
        QStringLiteral("Tumsvaldis"));
}

} // namespace tumsvaldis::ui
