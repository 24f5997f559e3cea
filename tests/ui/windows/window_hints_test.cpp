// SPDX-License-Identifier: GPL-3.0-or-later
// What each window asks of the window manager on X11: the dialogs a close box and no minimise or
// maximise button, the arrest dialog no frame at all, the main window a minimise button and a close
// box; none of them resizable. Window managers such as openbox draw the buttons from these hints.
#include "tests/support/career_position.h"
#include "tests/ui/window_test.h"
#include "ui/windows/about_box.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <array>
#include <memory>

namespace tumsvaldis::ui::testing {

namespace {

// The Motif window-manager hints, as X11 window managers read them.
constexpr unsigned long kHintsFunctions = 1U << 0U;
// The flags say which of the later words count. A word whose bit is not set is ignored, whatever
// it holds, so Allows and Shows test these bits first.
constexpr unsigned long kHintsDecorations = 1U << 1U;
constexpr unsigned long kFunctionAll = 1U << 0U;
constexpr unsigned long kFunctionMinimise = 1U << 3U;
constexpr unsigned long kFunctionMaximise = 1U << 4U;
constexpr unsigned long kFunctionClose = 1U << 5U;
constexpr unsigned long kDecorationAll = 1U << 0U;
// Decoration bits are numbered apart from function bits: 1 << 3 is the title here but minimise
// among the functions, so a constant of one set must not go to the check of the other.
constexpr unsigned long kDecorationTitle = 1U << 3U;
constexpr unsigned long kDecorationMinimise = 1U << 5U;
constexpr unsigned long kDecorationMaximise = 1U << 6U;

// The defaults describe a window that has set nothing. With flags at 0 both Allows and Shows
// answer yes, so a test has to check found before it trusts either.
struct Hints {
    bool found = false;
    unsigned long flags = 0;
    unsigned long functions = 0;
    unsigned long decorations = 0;
    // Read from the window's normal size hints, not from the Motif property, so it does not depend
    // on found.
    bool fixedSize = false;

    // With functions at 40, which is minimise 8 and close 32, asking for close gives 40 & 33 = 32,
    // a yes, and asking for maximise gives 40 & 17 = 0, a no.
    bool Allows(unsigned long function) const
    {
        return !(flags & kHintsFunctions) || (functions & (kFunctionAll | function));
    }
    bool Shows(unsigned long decoration) const
    {
        return !(flags & kHintsDecorations) || (decorations & (kDecorationAll | decoration));
    }
};

// Reads the window's hints over a connection of the test's own, as a window manager would.
Hints HintsOf(QWidget* window)
{
    // The deleter closes the connection on each way out, and is not called when the display could
    // not be opened.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    Hints hints;
    if (!display) {
        return hints;
    }
    const auto id = static_cast<Window>(window->winId());
    const Atom motif = XInternAtom(display.get(), "_MOTIF_WM_HINTS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Success alone is not enough: for a property that does not exist the call succeeds too, with
    // format 0 and a count of 0.
    if (XGetWindowProperty(
            display.get(), id, motif, 0, 5, False, AnyPropertyType, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr && format == 32 && count >= 3) {
        // Xlib hands over items of format 32 as C longs, eight bytes each on 64-bit Linux, so
        // reading them as 32-bit integers would mix up the words.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        hints.found = true;
        hints.flags = values[0];
        hints.functions = values[1];
        hints.decorations = values[2];
    }
    // Freed outside the branch above, because Xlib may have allocated data that failed the checks
    // on format or count.
    if (data != nullptr) {
        XFree(data);
    }
    XSizeHints size {};
    long supplied = 0;
    if (XGetWMNormalHints(display.get(), id, &size, &supplied) != 0) {
        // Both flags are needed: sizes left unset are 0 and would compare as equal.
        hints.fixedSize = (size.flags & PMinSize) && (size.flags & PMaxSize)
            && size.min_width == size.max_width && size.min_height == size.max_height;
    }
    return hints;
}

} // namespace

class WindowHintsTest : public WindowTest {
    Q_OBJECT

    static void ExpectADialogWithACloseBoxOnly(QWidget* window)
    {
        // Once the window is exposed the server has handled its mapping, so a second connection
        // can see the hints set before that.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const Hints hints = HintsOf(window);
        QVERIFY(hints.found);
        QVERIFY(hints.Shows(kDecorationTitle));
        QVERIFY(hints.Allows(kFunctionClose));
        QVERIFY(!hints.Allows(kFunctionMinimise));
        QVERIFY(!hints.Allows(kFunctionMaximise));
        QVERIFY(!hints.Shows(kDecorationMinimise));
        QVERIFY(!hints.Shows(kDecorationMaximise));
        QVERIFY(hints.fixedSize);
    }

private slots:
    void init()
    {
        NewRun();
        Start(40, 64);
    }

    void theMainWindowCanBeMinimisedAndClosedButNotMaximised()
    {
        QVERIFY(QTest::qWaitForWindowExposed(Main()));
        const Hints hints = HintsOf(Main());
        QVERIFY(hints.found);
        QVERIFY(hints.Allows(kFunctionMinimise));
        QVERIFY(hints.Shows(kDecorationMinimise));
        QVERIFY(hints.Allows(kFunctionClose));
        QVERIFY(!hints.Allows(kFunctionMaximise));
        QVERIFY(!hints.Shows(kDecorationMaximise));
        QVERIFY(hints.fixedSize);
    }

    void theProfileDialogHasACloseBoxOnly()
    {
        QTest::mouseClick(Find(Main(), "cmdNew"), Qt::LeftButton);
        ExpectADialogWithACloseBoxOnly(run->shell.frmUser());
    }

    void theAboutBoxHasACloseBoxOnly()
    {
        run->shell.OpenAbout();
        ExpectADialogWithACloseBoxOnly(run->shell.frmPar());
    }

    void aMessageBoxHasACloseBoxOnly()
    {
        MessageSeen seen;
        AnswerNextMessage(
            QStringLiteral("Labi"), &seen, [](QMessageBox* box) { ExpectADialogWithACloseBoxOnly(box); });
        // The checks were handed over before this call, so they can run while the box stands. The
        // title compared afterwards shows that a box did come up.
        run->shell.Tell(MessageIcon::Information, "Vecais... Tu esi labākais!", "Apsveicam!");
        QCOMPARE(seen.title, QStringLiteral("Apsveicam!"));
    }

    void theArrestDialogHasNoFrameToDrawButtonsOn()
    {
        // The risk and the random number are both put in place before the click on cmdGo, which is
        // to end in the arrest dialog.
        CareerPosition::Of(*run->shell.Game()).Risk.Set(90);
        run->random.Queue({20});
        QTest::mouseClick(Find(Main(), "cmdGo"), Qt::LeftButton);
        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        const Hints hints = HintsOf(dialog);
        QVERIFY(hints.found);
        // A decorations word of 0 means no frame only when its flag is set. Without the flag the
        // window manager would draw its usual frame.
        QVERIFY(hints.flags & kHintsDecorations);
        QCOMPARE(hints.decorations, 0UL);
        QVERIFY(hints.fixedSize);
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::WindowHintsTest)
#include "window_hints_test.moc"
