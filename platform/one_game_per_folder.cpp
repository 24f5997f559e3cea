// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/one_game_per_folder.h"

#include <QFile>

namespace tumsvaldis::platform {

OneGamePerFolder::OneGamePerFolder(const QString& folder)
    : folder_(folder)
    , lock_(QFile::encodeName(folder).toStdString())
{
    // Opened at once, so that a start right after this one finds the door.
    if (lock_.Result() == FolderLock::Outcome::Taken) {
        door_ = std::make_unique<FrontDoor>(folder_, [this] {
            if (bringToFront_) {
                bringToFront_();
            }
        });
    }
}

void OneGamePerFolder::AnswerKnocksWith(std::function<void()> bringToFront)
{
    bringToFront_ = std::move(bringToFront);
}

void OneGamePerFolder::HandOver(const std::function<void()>& tellRunning) const
{
    if (!KnockOnFrontDoor(folder_)) {
        tellRunning();
    }
}

} // namespace tumsvaldis::platform
