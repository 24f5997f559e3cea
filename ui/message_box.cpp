#include "message_box.h"

#include <QMessageBox>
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

} // namespace

void TellPlayer(QWidget* parent, MessageIcon icon, const QString& text, const QString& title)
{
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("Labi"), QMessageBox::AcceptRole);
    box.exec();
}

bool AskPlayer(QWidget* parent, const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Jā"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nē"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace tumsvaldis::ui
