#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <unistd.h>

class QSocketNotifier;

namespace tumsvaldis::platform {

// Where a later start of the game in the same folder asks the running game to come to the front.
// Its address belongs to the user and the folder and lies outside the file system, so that it
// goes with the process that opened it.
class FrontDoor final : public QObject {
public:
    // answer runs on every knock, once the event loop takes it in. Each user of the machine has a
    // door of their own to every folder; this one is the given user's.
    FrontDoor(const QString& folder, std::function<void()> answer, uid_t user = ::getuid());
    FrontDoor(const FrontDoor&) = delete;
    FrontDoor& operator=(const FrontDoor&) = delete;
    ~FrontDoor() override;

    bool IsOpen() const { return listener_ >= 0; }

private:
    void LetIn();

    std::function<void()> answer_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> arrivals_;
};

// The abstract socket address of a user's door to a folder.
QString FrontDoorAddress(const QString& folder, uid_t user);

// Asks the game running in the folder to come to the front; true once it has answered.
bool KnockOnFrontDoor(const QString& folder, uid_t user = ::getuid());

} // namespace tumsvaldis::platform
