// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

class QSocketNotifier;

namespace tumsvaldis::platform {

// How long the front door waits: for a visitor to say what they came for before it shows them out,
// and, when the program has no descriptor or memory left for one more visitor, before it opens again.
struct DoorTimes {
    std::chrono::milliseconds visit {2000};
    std::chrono::milliseconds shutWhenShort {250};
};

// Where a later start of the game in the same folder asks the running game to come to the front.
// Its address belongs to the user and the folder: a socket in the user's private folder, which no
// other user can take first or reach.
class FrontDoor final : public QObject {
public:
    // Visitors let in at once; later ones wait outside until one leaves. Any program of the user
    // can come to the door, and a crowd there takes no more of the game's descriptors than this.
    static constexpr int kMostVisitors = 8;

    // answer runs on every knock, once the event loop takes it in. Each user of the machine has a
    // door of their own to every folder; this one is the given user's.
    FrontDoor(
        const QString& folder, std::function<void()> answer, uid_t user = ::getuid(), DoorTimes times = {});
    FrontDoor(const FrontDoor&) = delete;
    FrontDoor& operator=(const FrontDoor&) = delete;
    ~FrontDoor() override;

    bool IsOpen() const { return listener_ >= 0; }

private:
    void LetIn();
    void Welcome(int descriptor);
    void OpenIfRoom();

    std::function<void()> answer_;
    DoorTimes times_;
    int listener_ = -1;
    std::string path_;
    int visitors_ = 0;
    std::unique_ptr<QSocketNotifier> arrivals_;
    QTimer shut_;
};

// The socket path of a user's door to a folder; empty when the folder cannot be looked at.
QString FrontDoorAddress(const QString& folder, uid_t user);

// Asks the game running in the folder to come to the front; true once it has answered.
bool KnockOnFrontDoor(const QString& folder, uid_t user = ::getuid());

} // namespace tumsvaldis::platform
