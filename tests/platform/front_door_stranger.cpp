// SPDX-License-Identifier: GPL-3.0-or-later
// Another user at the front door that a given user has to a game folder: drops to the user
// "nobody", then either knocks there (exit 0 when answered, 1 when not) or takes the door's address
// first, both as a socket file and as an abstract socket name, and answers every knock until
// killed; it says "open" once it listens on either, else "closed".
//
// Usage: front_door_stranger knock|serve <folder> <user id>
#include "platform/front_door.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>
#include <cstring>
#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kUsage = 2;
constexpr int kNoStranger = 3;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication program(argc, argv);
    bool isNumber = false;
    const uid_t user = argc == 4 ? QByteArray(argv[3]).toUInt(&isNumber) : 0;
    if (!isNumber) {
        return kUsage;
    }
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        return kNoStranger;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "knock") == 0) {
        return tumsvaldis::platform::KnockOnFrontDoor(folder, user) ? 0 : 1;
    }
    QLocalServer asFile;
    QLocalServer asName;
    asName.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    bool listens = false;
    for (QLocalServer* squatter : {&asFile, &asName}) {
        QObject::connect(squatter, &QLocalServer::newConnection, squatter, [squatter] {
            while (QLocalSocket* visitor = squatter->nextPendingConnection()) {
                visitor->write("here\n");
            }
        });
        listens = squatter->listen(tumsvaldis::platform::FrontDoorAddress(folder, user)) || listens;
    }
    std::puts(listens ? "open" : "closed");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
