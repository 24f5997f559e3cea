// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/folder_messages.h"

#include "platform/folder_lock.h"
#include "ui/messages/message_box.h"

namespace tumsvaldis::ui {

void TellGameRunsHere()
{
    // With no parent, the message needs no game window; fromStdString reads the platform's text as
    // UTF-8.
    TellPlayer(nullptr, MessageIcon::Information, QString::fromStdString(platform::HeldElsewhereText()),
        QStringLiteral("Tumsvaldis"));
}

void TellFolderUnavailable()
{
    // Marked as an error, where the notice above only informs.
    TellPlayer(nullptr, MessageIcon::Error, QString::fromStdString(platform::UnavailableText()),
        QStringLiteral("Tumsvaldis"));
}

} // namespace tumsvaldis::ui
