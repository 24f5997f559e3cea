// SPDX-License-Identifier: GPL-3.0-or-later
// A crowd at the front door: idle connections from the player's own programs, which any of them
// can open. The door lets a few in at a time and shows each out when their time is up, and a game
// that runs short of descriptors waits for one instead of trying again and again.
#include "platform/front_door.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tumsvaldis::platform::testing {

namespace {

// The sanitizers' runtime needs descriptors of its own (UBSan reads the memory map to check the
// type of an object a call is made on), so a program starved of descriptors fails in the runtime
// instead of in the door. The sanitizer build has AddressSanitizer and UBSan together.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

using namespace std::chrono_literals;

constexpr int kCrowd = 200;
constexpr int kOwnFiles = 4;
constexpr DoorTimes kPatient {1h, 1h};
constexpr DoorTimes kBrief {20ms, 20ms};

// The path of the door's socket, with the zero byte that ends it.
QByteArray SocketName(const QString& folder)
{
    return QFile::encodeName(FrontDoorAddress(folder, ::getuid())) + '\0';
}

// One connection to the door, or none when its queue is full. It sends nothing unless told to.
class Visitor {
public:
    explicit Visitor(const QString& folder)
        : descriptor_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        const QByteArray name = SocketName(folder);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
        if (::connect(descriptor_, static_cast<sockaddr*>(static_cast<void*>(&address)), length) != 0) {
            ::close(std::exchange(descriptor_, -1));
        }
    }
    Visitor(const Visitor&) = delete;
    Visitor& operator=(const Visitor&) = delete;
    Visitor(Visitor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1))
    { }
    Visitor& operator=(Visitor&&) = delete;
    ~Visitor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    bool IsConnected() const { return descriptor_ >= 0; }

    void Knock() const { ::send(descriptor_, "front\n", 6, MSG_NOSIGNAL); }

    // What the door has sent; empty while it sends nothing.
    QByteArray Heard() const
    {
        std::array<char, 16> reply {};
        const ssize_t count = ::recv(descriptor_, reply.data(), reply.size(), MSG_DONTWAIT | MSG_PEEK);
        return count > 0 ? QByteArray(reply.data(), count) : QByteArray();
    }

    bool IsShownOut() const
    {
        char byte = 0;
        return ::recv(descriptor_, &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    int descriptor_;
};

// As many connections as the door takes while the crowd arrives, with the event loop let run
// after each arrival, and then what is asked for.
std::vector<Visitor> Crowd(
    const QString& folder, const std::function<void()>& afterEach = [] {})
{
    std::vector<Visitor> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        Visitor visitor(folder);
        if (visitor.IsConnected()) {
            crowd.push_back(std::move(visitor));
        }
        QCoreApplication::processEvents();
        afterEach();
    }
    return crowd;
}

// The visitors this program has let in at its door: its connected sockets on the door's address.
int VisitorsInside(const QString& folder)
{
    const QByteArray name = SocketName(folder);
    int inside = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        int listening = 0;
        socklen_t size = sizeof(listening);
        sockaddr_un address {};
        socklen_t length = sizeof(address);
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening == 0
            && ::getsockname(descriptor, static_cast<sockaddr*>(static_cast<void*>(&address)), &length) == 0
            && QByteArray(address.sun_path, static_cast<qsizetype>(length - offsetof(sockaddr_un, sun_path)))
                == name) {
            ++inside;
        }
    }
    return inside;
}

// The door in a program of its own, which leaves itself a given number of spare descriptors.
class DoorElsewhere {
public:
    DoorElsewhere(const QString& folder, int spare, DoorTimes times)
    {
        program_.start(QStringLiteral(TUMSVALDIS_HOST),
            {folder, QString::number(spare), QString::number(times.visit.count()),
                QString::number(times.shutWhenShort.count())});
    }
    DoorElsewhere(const DoorElsewhere&) = delete;
    DoorElsewhere& operator=(const DoorElsewhere&) = delete;
    ~DoorElsewhere()
    {
        program_.kill();
        program_.waitForFinished();
    }

    bool IsOpen() { return ReadLine() == "open"; }

    QByteArray Ask(const QByteArray& request)
    {
        program_.write(request + '\n');
        return ReadLine();
    }

    int Shortages() { return Ask("shorts").toInt(); }

private:
    QByteArray ReadLine()
    {
        while (!program_.canReadLine() && program_.waitForReadyRead()) { }
        return program_.readLine().trimmed();
    }

    QProcess program_;
};

} // namespace

class FrontDoorCrowdTest : public QObject {
    Q_OBJECT

private slots:
    void aCrowdIsLetInAFewAtATime()
    {
        const QTemporaryDir folder;
        const FrontDoor door(
            folder.path(), [] {}, ::getuid(), kPatient);
        int mostInside = 0;
        const std::vector<Visitor> crowd
            = Crowd(folder.path(), [&] { mostInside = std::max(mostInside, VisitorsInside(folder.path())); });
        QCOMPARE(mostInside, FrontDoor::kMostVisitors);
    }

    void anIdleVisitorIsShownOutWhenTheirTimeIsUp()
    {
        const QTemporaryDir folder;
        const FrontDoor door(
            folder.path(), [] {}, ::getuid(), kBrief);
        const Visitor idle(folder.path());
        QVERIFY(idle.IsConnected());
        QTRY_VERIFY(idle.IsShownOut());
    }

    void aSecondStartGetsPastTheCrowd()
    {
        const QTemporaryDir folder;
        const FrontDoor door(
            folder.path(), [] {}, ::getuid(), kBrief);
        const std::vector<Visitor> crowd = Crowd(folder.path());
        QVERIFY(crowd.size() > FrontDoor::kMostVisitors);

        QTRY_VERIFY(KnockOnFrontDoor(folder.path()));
    }

    // The game's own files: its profile and its leader record.
    void aCrowdLeavesTheGameDescriptorsForItsFiles()
    {
        const QTemporaryDir folder;
        DoorElsewhere game(folder.path(), FrontDoor::kMostVisitors + kOwnFiles, kPatient);
        QVERIFY(game.IsOpen());
        const std::vector<Visitor> crowd = Crowd(folder.path());
        QVERIFY(crowd.size() > FrontDoor::kMostVisitors + kOwnFiles);

        // Once to let the door take in the crowd, then the files.
        game.Shortages();
        QCOMPARE(game.Ask("files " + QByteArray::number(kOwnFiles)).toInt(), kOwnFiles);
    }

    // Each arrival the door finds no descriptor for waits until a visitor leaves: between two
    // answers of the game its event loop has gone round, and the door has not tried again.
    void aDoorWithoutDescriptorsWaitsForAVisitorToLeave()
    {
        if (kUnderAddressSanitizer) {
            QSKIP("a program starved of descriptors fails in the sanitizers' runtime");
        }
        const QTemporaryDir folder;
        DoorElsewhere game(folder.path(), 2, kPatient);
        QVERIFY(game.IsOpen());
        std::vector<Visitor> crowd = Crowd(folder.path());
        QTRY_VERIFY(game.Shortages() > 0);
        const int shortages = game.Shortages();
        game.Shortages();
        QCOMPARE(game.Shortages(), shortages);

        crowd.clear();

        QTRY_VERIFY(KnockOnFrontDoor(folder.path()));
    }

    // Short of descriptors for its own files, the game opens the door again after a while.
    void aDoorWithoutDescriptorsOpensAgainLater()
    {
        if (kUnderAddressSanitizer) {
            QSKIP("a program starved of descriptors fails in the sanitizers' runtime");
        }
        const QTemporaryDir folder;
        DoorElsewhere game(folder.path(), 0, kBrief);
        QVERIFY(game.IsOpen());
        const Visitor knocking(folder.path());
        knocking.Knock();
        QTRY_VERIFY(game.Shortages() > 0);

        QCOMPARE(game.Ask("spare 1"), QByteArray("ok"));

        QTRY_COMPARE(knocking.Heard(), QByteArray("here\n"));
    }
};

} // namespace tumsvaldis::platform::testing

QTEST_MAIN(tumsvaldis::platform::testing::FrontDoorCrowdTest)
#include "front_door_crowd_test.moc"
