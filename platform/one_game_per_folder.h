// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/folder_lock.h"
#include "platform/front_door.h"

#include <QString>

#include <functional>
#include <memory>

namespace tumsvaldis::platform {

// The leader record of a folder is read when a game starts and written when it ends, so two
// programs playing in one folder would overwrite each other's record. The first program started
// in a folder holds it until it ends; a later start hands the player over to that one.
class OneGamePerFolder final {
public:
    explicit OneGamePerFolder(const QString& folder);

    // True when this program may play here: it holds the folder.
    bool MayPlay() const { return lock_.Result() == FolderLock::Outcome::Taken; }

    // True when another game holds the folder; when neither is true, the folder cannot be locked
    // and no game may play there.
    bool AnotherGamePlays() const { return lock_.Result() == FolderLock::Outcome::HeldElsewhere; }

    // What a later start in the folder gets from this program: its windows to the front.
    void AnswerKnocksWith(std::function<void()> bringToFront);

    // For a program that another game is ahead of: asks the game running in the folder to come to the front,
    // or where that cannot be done, has the player told that it is running.
    void HandOver(const std::function<void()>& tellRunning) const;

private:
    QString folder_;
    FolderLock lock_;
    std::function<void()> bringToFront_;
    std::unique_ptr<FrontDoor> door_;
};

} // namespace tumsvaldis::platform
