// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/front_door.h"

#include "platform/private_folder.h"

#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <utility>

namespace tumsvaldis::platform {

namespace {

// Both lines end with their only line break, so a message that starts with one has it as its
// first line.
constexpr QByteArrayView kKnock = "front\n";
constexpr QByteArrayView kAnswer = "here\n";
// A running game answers as soon as its event loop is free; a modal message box keeps it free.
constexpr int kAnswerTimeoutMs = 5000;
constexpr qsizetype kLongestMessage = 64;
constexpr int kWaitingVisitors = 16;

// The door is a plain Unix socket watched by the event loop, which keeps the program free of a
// network library that it would load and relocate at every start.
class Socket {
public:
    explicit Socket(int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
        : descriptor_(descriptor)
    { }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&&) = delete;
    Socket& operator=(Socket&&) = delete;
    ~Socket()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int Descriptor() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// The address of a socket file; an empty one, which no socket has, when the path does not fit.
struct Address {
    explicit Address(const QString& path)
    {
        const QByteArray bytes = QFile::encodeName(path);
        unix.sun_family = AF_UNIX;
        if (!bytes.isEmpty() && static_cast<std::size_t>(bytes.size()) < sizeof(unix.sun_path)) {
            std::memcpy(&unix.sun_path[0], bytes.constData(), static_cast<std::size_t>(bytes.size()));
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + bytes.size() + 1);
        }
    }

    const sockaddr* Generic() const { return static_cast<const sockaddr*>(static_cast<const void*>(&unix)); }
    bool Fits() const { return length > 0; }

    sockaddr_un unix {};
    socklen_t length = 0;
};

// The door lies in a folder that only its user may enter, yet a socket tells nothing of who
// bound or connected it, so each side makes sure that the other runs as the same user.
bool PeerIsThisUser(int descriptor)
{
    ucred peer {};
    socklen_t length = sizeof(peer);
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// Appends what has arrived; false once the other side has closed, failed or sent too much.
bool ReadArrived(int descriptor, QByteArray& message)
{
    std::array<char, kLongestMessage> buffer {};
    while (message.size() <= kLongestMessage) {
        const ssize_t count = ::recv(descriptor, buffer.data(), buffer.size(), 0);
        if (count > 0) {
            message.append(buffer.data(), count);
        } else if (count == 0 || errno != EINTR) {
            return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return false;
}

void Send(int descriptor, QByteArrayView message)
{
    ::send(descriptor, message.data(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL);
}

// One visitor at the door: read up to the end of their first line, answered when it is the
// knock, and let go, or let go when their time is up. It deletes itself then.
class Visit final : public QObject {
public:
    Visit(int descriptor, const std::function<void()>& answer, std::chrono::milliseconds time, QObject* door)
        : QObject(door)
        , socket_(descriptor)
        , answer_(answer)
        , readable_(descriptor, QSocketNotifier::Read)
    {
        connect(&readable_, &QSocketNotifier::activated, this, &Visit::TakeIn);
        timeUp_.setSingleShot(true);
        connect(&timeUp_, &QTimer::timeout, this, &Visit::Leave);
        timeUp_.start(time);
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    Visit(Visit&&) = delete;
    Visit& operator=(Visit&&) = delete;
    ~Visit() override = default;

private:
    void TakeIn()
    {
        const bool open = ReadArrived(socket_.Descriptor(), message_);
        if (open && !message_.contains('\n')) {
            return;
        }
        // Before the answer, which may run an event loop of its own.
        Leave();
        if (message_.startsWith(kKnock)) {
            answer_();
            Send(socket_.Descriptor(), kAnswer);
        }
    }

    void Leave()
    {
        readable_.setEnabled(false);
        timeUp_.stop();
        deleteLater();
    }

    Socket socket_;
    const std::function<void()>& answer_;
    QSocketNotifier readable_;
    QTimer timeUp_;
    QByteArray message_;
};

// Failures of accept4 that the next attempt would meet again at once.
bool IsShortage(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

} // namespace

QString FrontDoorAddress(const QString& folder, uid_t user)
{
    const std::optional<std::string> key = FolderKey(QFile::encodeName(folder).toStdString());
    if (!key) {
        return {};
    }
    return QFile::decodeName(QByteArray::fromStdString(PrivateFolderPath(user) + '/' + *key + ".door"));
}

FrontDoor::FrontDoor(const QString& folder, std::function<void()> answer, uid_t user, DoorTimes times)
    : answer_(std::move(answer))
    , times_(times)
{
    Socket listener;
    const Address address(FrontDoorAddress(folder, user));
    if (!PrivateFolder() || !address.Fits() || listener.Descriptor() < 0) {
        return;
    }
    // The game that opens the door holds the folder, so a socket found there is one that a game
    // which has ended left behind.
    ::unlink(address.unix.sun_path);
    if (::bind(listener.Descriptor(), address.Generic(), address.length) != 0
        || ::listen(listener.Descriptor(), kWaitingVisitors) != 0) {
        return;
    }
    path_ = address.unix.sun_path;
    listener_ = listener.Release();
    arrivals_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(arrivals_.get(), &QSocketNotifier::activated, this, &FrontDoor::LetIn);
    shut_.setSingleShot(true);
    connect(&shut_, &QTimer::timeout, this, &FrontDoor::OpenIfRoom);
}

FrontDoor::~FrontDoor()
{
    arrivals_.reset();
    if (listener_ >= 0) {
        ::unlink(path_.c_str());
        ::close(listener_);
    }
}

// Arrivals that find the door shut wait in the listener's queue, which the system bounds.
void FrontDoor::LetIn()
{
    while (visitors_ < kMostVisitors) {
        Socket visitor(::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (visitor.Descriptor() < 0) {
            // The arrival still waiting would wake the event loop again at once, and for nothing.
            if (IsShortage(errno)) {
                shut_.start(times_.shutWhenShort);
            }
            break;
        }
        if (PeerIsThisUser(visitor.Descriptor())) {
            Welcome(visitor.Release());
        }
    }
    OpenIfRoom();
}

void FrontDoor::Welcome(int descriptor)
{
    const auto* visit = new Visit(descriptor, answer_, times_.visit, this);
    ++visitors_;
    // A visitor leaving gives back a descriptor, so the door need not stay shut for want of one.
    connect(visit, &QObject::destroyed, this, [this] {
        --visitors_;
        shut_.stop();
        OpenIfRoom();
    });
}

void FrontDoor::OpenIfRoom() { arrivals_->setEnabled(visitors_ < kMostVisitors && !shut_.isActive()); }

bool KnockOnFrontDoor(const QString& folder, uid_t user)
{
    const Socket socket;
    const Address address(FrontDoorAddress(folder, user));
    if (socket.Descriptor() < 0 || !address.Fits()
        || ::connect(socket.Descriptor(), address.Generic(), address.length) != 0
        || !PeerIsThisUser(socket.Descriptor())) {
        return false;
    }
    Send(socket.Descriptor(), kKnock);

    QByteArray reply;
    QEventLoop waiting;
    QSocketNotifier readable(socket.Descriptor(), QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &waiting, [&] {
        if (!ReadArrived(socket.Descriptor(), reply) || reply.contains('\n')) {
            waiting.quit();
        }
    });
    QTimer::singleShot(kAnswerTimeoutMs, &waiting, &QEventLoop::quit);
    waiting.exec();
    readable.setEnabled(false);
    return reply.startsWith(kAnswer);
}

} // namespace tumsvaldis::platform
