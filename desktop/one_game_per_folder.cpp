/*
 * Ties the lock on a game folder to the door at which later starts knock: only the holder of the
 * lock opens a door. HandOver knocks, and tells the player that the folder is held only when no
 * answer comes.
 */
#include "desktop/one_game_per_folder.h"

#include "ui/windows/message_box.h"

#include <QFile>

namespace tumsvaldis::desktop {

OneGamePerFolder::OneGamePerFolder(const QString& folder)
    : folder_(folder)
    , lock_(QFile::encodeName(folder).toStdString())
{
    // Opened at once, so that a start right after this one finds the door.
    if (lock_.Result() == FolderLock::Outcome::Taken) {
        door_ = std::make_unique<FrontDoor>(folder_, [this] {
            // Looked up at each knock, because the callback is set after the door opens.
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

void OneGamePerFolder::HandOver() const
{
    if (!KnockOnFrontDoor(folder_)) {
        ui::TellPlayer(nullptr, MessageIcon::Information, QString::fromStdString(HeldElsewhereText()),
            QStringLiteral("Tumsvaldis"));
    }
}

} // namespace tumsvaldis::desktop
