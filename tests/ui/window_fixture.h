// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/memory_store.h"
#include "tests/support/scripted_random.h"
#include "ui/access/access_key_rule.h"
#include "ui/windows/window_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace tumsvaldis::ui::testing {

// How a draw the test did not queue fails the running test function.
inline void FailTheTestFunction(const char* what) { QTest::qFail(what, __FILE__, __LINE__); }

inline std::string SampleCatalogue()
{
    std::ifstream file(TUMSVALDIS_DATA_DIR "/lv/crime.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Stands in for the help viewers: counts every attempt to open the help, which succeeds only when
// a test says a viewer is there, so no real program ever opens.
struct FakeHelp {
    HelpOpening opening = HelpOpening::NoViewer;
    int opened = 0;

    HelpOpening Open()
    {
        ++opened;
        return opening;
    }
};

// The windows of one program run, over files in memory, queued draws, a fake help viewer and a
// clock for the windows' key guards that stands still until the test moves it.
struct ProgramRun {
    explicit ProgramRun(MainViewHiding hiding = MainViewHidingOfThisPlatform())
        : shell(
            random, files, [this] { ++ends; }, [this] { return help.Open(); }, hiding,
            [this] { return keyTime; })
    {
        files.files["crime.dat"] = SampleCatalogue();
    }

    // The moment a window came to the front lies far enough behind for a press to be deliberate.
    void SettleKeys() { keyTime += kSettleTime; }

    tumsvaldis::testing::MemoryStore files;
    tumsvaldis::testing::ScriptedRandom random {FailTheTestFunction};
    FakeHelp help;
    int ends = 0;
    std::chrono::milliseconds keyTime {0};
    WindowShell shell;
};

template <typename Widget = QWidget> Widget* Find(QWidget* window, const char* name)
{
    auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

inline QString Text(QWidget* window, const char* name) { return Find<QLabel>(window, name)->text(); }

// The tooltip shown as the mouse rests on the control, enabled or not; empty when none shows.
inline QString TooltipShownOver(QWidget* control)
{
    const QPoint centre = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, control->mapToGlobal(centre));
    QApplication::sendEvent(control, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// What a message box showed, and which button the test pressed in it.
struct MessageSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next modal message box with the button of this caption, first letting the test look
// at the program while the box is open. Deleting the returned watch stops waiting for the box.
// Answers the next message box whose title is `title` (any box where it is empty) with the
// button of that text, once it shows, noting what it showed and running whileOpen first.
inline QPointer<QTimer> AnswerNextMessageTitled(
    const QString& title, const QString& button, MessageSeen* seen,
    const std::function<void(QMessageBox*)>& whileOpen = [](QMessageBox* /*box*/) {})
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || (!title.isEmpty() && box->windowTitle() != title)) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton* each : box->buttons()) {
            seen->buttons << each->text();
        }
        whileOpen(box);
        for (QAbstractButton* each : box->buttons()) {
            if (each->text() == button) {
                each->click();
            }
        }
    });
    poll->start(5);
    return poll;
}

inline QPointer<QTimer> AnswerNextMessage(
    const QString& button, MessageSeen* seen,
    const std::function<void(QMessageBox*)>& whileOpen = [](QMessageBox* /*box*/) {})
{
    return AnswerNextMessageTitled({}, button, seen, whileOpen);
}

} // namespace tumsvaldis::ui::testing
