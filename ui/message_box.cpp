#include "message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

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

// Room for the title bar's own icon and buttons beside the title.
constexpr int kTitleBarRoom = 120;

// A message box sizes itself to its text alone; a short text under a long title would get a
// title bar too narrow to show the title.
void MakeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
        0, 1, grid->columnCount());
}

} // namespace

void TellPlayer(QWidget* parent, MessageIcon icon, const QString& text, const QString& title)
{
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("Labi"), QMessageBox::AcceptRole);
    MakeRoomForTitle(box);
    box.exec();
}

bool AskPlayer(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Neither answer has a rejecting role, so Escape and the close box answer nothing: the player
    // has to choose.
    QPushButton* yes = box.addButton(QStringLiteral("&Jā"), QMessageBox::ActionRole);
    box.addButton(QStringLiteral("&Nē"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    MakeRoomForTitle(box);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace tumsvaldis::ui
