// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/messages/message_box.h"

#include "ui/look/look.h"
#include "ui/look/texts.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <iostream>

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
// Its unattended answer is the button pressed when nobody is there to answer.
class TitledMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    QAbstractButton* UnattendedAnswer() const { return unattendedAnswer_; }
    void SetUnattendedAnswer(QAbstractButton* button) { unattendedAnswer_ = button; }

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

private:
    QAbstractButton* unattendedAnswer_ = nullptr;
};

struct Attendance {
    bool unattended = false;
    // The boxes whose exec() has not returned yet.
    int waiting = 0;
};

Attendance& Messages()
{
    static Attendance attendance;
    return attendance;
}

// Counts a box as waiting for as long as its exec() runs.
class Waiting {
public:
    Waiting() { ++Messages().waiting; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() { --Messages().waiting; }
};

int UnattendedIndex(const TitledMessageBox& box)
{
    std::cerr << "tumsvaldis: " << box.windowTitle().toStdString() << ": " << box.text().toStdString()
              << '\n';
    return static_cast<int>(box.buttons().indexOf(box.UnattendedAnswer()));
}

// Shows the box until the player answers and returns the place of the button pressed; once nobody
// answers, returns the place of its unattended answer without showing it. The box is a child of
// its parent window: should that window go while the box waits, the box goes with it and counts
// as unanswered.
int Answer(TitledMessageBox* box)
{
    if (Messages().unattended) {
        const int answer = UnattendedIndex(*box);
        delete box;
        return answer;
    }
    const QPointer<QMessageBox> waiting(box);
    box->setTextFormat(Qt::PlainText);
    ShowFocusAtOnce(*box);
    {
        const Waiting counted;
        box->exec();
    }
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
    box->SetUnattendedAnswer(box->addButton(TrQ("Labi"), QMessageBox::AcceptRole));
    Answer(box);
}

bool AskPlayer(QWidget* parent, const QString& text, const QString& title)
{
    auto* box = new TitledMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    // Neither answer has a rejecting role, so Escape and the close box answer nothing: the player
    // has to choose.
    box->setDefaultButton(box->addButton(TrQ("&Jā"), QMessageBox::ActionRole));
    box->SetUnattendedAnswer(box->addButton(TrQ("&Nē"), QMessageBox::ActionRole));
    return Answer(box) == 0;
}

void AnswerMessagesUnattended()
{
    Messages().unattended = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = dynamic_cast<TitledMessageBox*>(window);
        if (box != nullptr && box->isVisible()) {
            box->UnattendedAnswer()->click();
        }
    }
}

bool MessageWaiting() { return Messages().waiting > 0; }

} // namespace tumsvaldis::ui
