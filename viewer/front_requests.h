// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tumsvaldis::viewer {

// The game that started the viewer keeps a pipe to its standard input and writes a line there
// when the player asks for the help again; each such request brings the viewer to the front. The
// pipe ends when the game ends, however it ends (the system closes a killed game's end too), and
// then `gameEnded` is called. Input from a terminal, a file or /dev/null is left alone: only a pipe
// or a socket is listened to, until its end.
class FrontRequests final : public QObject {
    Q_OBJECT

public:
    FrontRequests(int input, std::function<void()> comeToFront, std::function<void()> gameEnded,
        QObject* parent = nullptr);

    // Whether requests are listened for on the input.
    bool Listens() const;

private:
    void Read();

    int input_;
    std::function<void()> comeToFront_;
    std::function<void()> gameEnded_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tumsvaldis::viewer
