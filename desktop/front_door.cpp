/*
 * Lets a later start of the game in the same folder reach the one already running, over a local
 * socket with an abstract address. Both sides work out the address from the folder and the user
 * number, so they need nothing else in common. The visitor sends kKnock once it is connected and
 * has checked the peer's user; FrontDoor checks the visitor likewise, runs its callback, writes
 * kAnswer and closes. KnockOnFrontDoor waits in an event loop of its own and returns true only for
 * that exact answer.
 */
#include "desktop/front_door.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace tumsvaldis::desktop {

namespace {

constexpr QByteArrayView kKnock = "front\n";
constexpr QByteArrayView kAnswer = "here\n";
// A running game answers as soon as its event loop is free; a modal message box keeps it free.
constexpr int kAnswerTimeoutMs = 5000;
constexpr qsizetype kFolderDigestLength = 32;

// An abstract address has no file permissions: anyone on the machine may open or take it, so each
// side makes sure that the other runs as the same user.
bool PeerIsThisUser(const QLocalSocket& socket)
{
    ucred peer {};
    socklen_t length = sizeof(peer);
    // The kernel supplies the credentials, not the peer; a failed call counts as another user.
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length)
        == 0
        && peer.uid == ::getuid();
}

} // namespace

QString FrontDoorAddress(const QString& folder, uid_t user)
{
    const QFileInfo info(folder);
    // The canonical path resolves symbolic links, so each route to a folder gives one address. It
    // is empty for a folder that does not exist, hence the absolute path instead.
    const QString path
        = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("tumsvaldis-%1-%2")
        .arg(user)
        .arg(QString::fromLatin1(digest.left(kFolderDigestLength)));
}

FrontDoor::FrontDoor(const QString& folder, std::function<void()> answer, uid_t user)
    : answer_(std::move(answer))
{
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    server_.listen(FrontDoorAddress(folder, user));
    connect(&server_, &QLocalServer::newConnection, this, &FrontDoor::LetIn);
}

void FrontDoor::LetIn()
{
    while (QLocalSocket* visitor = server_.nextPendingConnection()) {
        connect(visitor, &QLocalSocket::disconnected, visitor, &QObject::deleteLater);
        if (!PeerIsThisUser(*visitor)) {
            visitor->abort();
            visitor->deleteLater();
            continue;
        }
        connect(visitor, &QLocalSocket::readyRead, this, [this, visitor] {
            // A knock may arrive in pieces; the next readyRead looks again until the line is
            // whole.
            if (!visitor->canReadLine()) {
                return;
            }
            if (visitor->readLine() == kKnock) {
                // Runs before the answer is written, so the visitor hears of success only after
                // the callback has returned.
                answer_();
                visitor->write(kAnswer.data(), kAnswer.size());
            }
            visitor->disconnectFromServer();
        });
    }
}

bool KnockOnFrontDoor(const QString& folder, uid_t user)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    QEventLoop waiting;
    QObject::connect(&socket, &QLocalSocket::connected, &socket, [&socket] {
        if (PeerIsThisUser(socket)) {
            socket.write(kKnock.data(), kKnock.size());
        } else {
            socket.abort();
        }
    });
    QObject::connect(&socket, &QLocalSocket::readyRead, &waiting, [&] {
        if (socket.canReadLine()) {
            waiting.quit();
        }
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &waiting, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &waiting, &QEventLoop::quit);
    QTimer::singleShot(kAnswerTimeoutMs, &waiting, &QEventLoop::quit);

    socket.connectToServer(FrontDoorAddress(folder, user));
    // The connection can fail inside connectToServer, and a quit() before exec() has no effect;
    // without this check the loop would then run until the timeout.
    if (socket.state() != QLocalSocket::UnconnectedState) {
        waiting.exec();
    }
    return socket.canReadLine() && socket.readLine() == kAnswer;
}

} // namespace tumsvaldis::desktop
