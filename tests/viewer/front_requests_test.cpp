// SPDX-License-Identifier: GPL-3.0-or-later
// The game that started the viewer asks it to the front through a pipe to its standard input; input
// from anywhere else asks nothing.
#include "viewer/front_requests.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <array>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace tumsvaldis::viewer {

namespace {

// Both ends of a pipe, each closed at most once.
class Pipe {
public:
    Pipe() { QVERIFY(pipe(ends_.data()) == 0); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe()
    {
        for (const int end : ends_) {
            if (end >= 0) {
                close(end);
            }
        }
    }

    int ReadEnd() const { return ends_[0]; }
    void Write(const char* text) const { QVERIFY(write(ends_[1], text, std::strlen(text)) > 0); }
    void CloseWriteEnd() { close(std::exchange(ends_[1], -1)); }

private:
    std::array<int, 2> ends_ {-1, -1};
};

} // namespace

class FrontRequestsTest : public QObject {
    Q_OBJECT

private slots:
    void eachLineThroughThePipeAsksToTheFront()
    {
        Pipe pipe;
        int asked = 0;
        const FrontRequests requests(
            pipe.ReadEnd(), [&asked] { ++asked; }, [] {});
        QVERIFY(requests.Listens());

        pipe.Write("\n");
        QTRY_COMPARE(asked, 1);
        pipe.Write("\n");
        QTRY_COMPARE(asked, 2);
    }

    // The game's end of the pipe closes when the game ends, however it ends.
    void theEndOfThePipeEndsTheListeningAndSaysTheGameEnded()
    {
        Pipe pipe;
        int asked = 0;
        int ended = 0;
        const FrontRequests requests(
            pipe.ReadEnd(), [&asked] { ++asked; }, [&ended] { ++ended; });

        pipe.CloseWriteEnd();

        QTRY_VERIFY(!requests.Listens());
        QCOMPARE(asked, 0);
        QCOMPARE(ended, 1);
    }

    // A file is always ready to read, /dev/null always at its end: neither asks.
    void inputThatIsNoPipeIsLeftAlone_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("a file of lines") << true;
        QTest::newRow("/dev/null") << false;
    }
    void inputThatIsNoPipeIsLeftAlone()
    {
        QFETCH(bool, file);
        QTemporaryFile lines;
        QVERIFY(lines.open());
        lines.write("\n\n\n");
        lines.flush();
        const int input
            = open(file ? QFile::encodeName(lines.fileName()).constData() : "/dev/null", O_RDONLY);
        QVERIFY(input >= 0);
        int asked = 0;
        {
            int ended = 0;
            const FrontRequests requests(
                input, [&asked] { ++asked; }, [&ended] { ++ended; });
            QVERIFY(!requests.Listens());
            QCoreApplication::processEvents();
            QCOMPARE(ended, 0);
        }
        close(input);
        QCOMPARE(asked, 0);
    }
};

} // namespace tumsvaldis::viewer

QTEST_MAIN(tumsvaldis::viewer::FrontRequestsTest)
#include "front_requests_test.moc"
