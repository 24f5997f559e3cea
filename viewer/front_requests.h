#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tumsvaldis::viewer {

// The game that started the viewer keeps a pipe to its standard input and writes a line there
// when the player asks for the help again; each such request brings the viewer to the front.
// Input from a terminal, a file or /dev/null is left alone: only a pipe or a socket is listened to,
// until its end.
class FrontRequests final : public QObject {
    Q_OBJECT

public:
    FrontRequests(int input, std::function<void()> comeToFront, QObject* parent = nullptr);

    // Whether requests are listened for on the input.
    bool Listens() const;

private:
    void Read();

    int input_;
    std::function<void()> comeToFront_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tumsvaldis::viewer
