// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window system would place a window anew each time it is mapped (Wayland), the main
// window keeps its surface while the arrest question is up and only its contents leave the screen.
#include "tests/ui/window_test.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"

#include <QAccessible>
#include <QPushButton>
#include <QWindow>

namespace tumsvaldis::ui::testing {

namespace {

// The controls of the window that a player could see or a screen reader could reach.
int ShownControls(QWidget* window)
{
    int shown = 0;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isWindow() && child->window() == window && child->isVisible()) {
            ++shown;
        }
    }
    return shown;
}

int AccessibleChildrenShown(QWidget* window)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    int shown = 0;
    for (int index = 0; index < frame->childCount(); ++index) {
        QAccessibleInterface* child = frame->child(index);
        if (child->object() != nullptr && child->object()->isWidgetType()
            && !static_cast<QWidget*>(child->object())->isWindow() && !child->state().invisible) {
            ++shown;
        }
    }
    return shown;
}

} // namespace

class MainWindowSurfaceTest : public WindowTest {
    Q_OBJECT

private slots:
    void init() { NewRun(MainViewHiding::CoverContents); }

    void theArrestQuestionCoversTheContentsAndKeepsTheSurface()
    {
        QVERIFY(StartAndActivate(40, 64));
        auto* commit = Find<QPushButton>(Main(), "cmdGo");
        commit->setFocus();
        QWindow* surface = Main()->windowHandle();
        const int controls = ShownControls(Main());
        QVERIFY(controls > 0);
        QVERIFY(AccessibleChildrenShown(Main()) > 0);
        run->random.Queue({20, 55});

        QTest::mouseClick(commit, Qt::LeftButton);
        ArrestDialog* dialog = run->shell.frmMents();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        QVERIFY(Main()->isVisible());
        QCOMPARE(Main()->windowHandle(), surface);
        QVERIFY(surface->isVisible());
        QCOMPARE(ShownControls(Main()), 0);
        QCOMPARE(AccessibleChildrenShown(Main()), 0);

        Click(dialog, "cmdNo");
        QTRY_VERIFY(Main()->isActiveWindow());

        QCOMPARE(Main()->windowHandle(), surface);
        QCOMPARE(ShownControls(Main()), controls);
        QCOMPARE(QApplication::focusWidget(), commit);
    }

    // A control the window keeps hidden of its own stays hidden when the contents come back.
    void uncoveringShowsOnlyWhatWasShown()
    {
        QVERIFY(StartAndActivate(40, 64));
        QWidget* hiddenBefore = Find(Main(), "cmdHelp");
        hiddenBefore->hide();
        run->random.Queue({20, 55});

        Click(Main(), "cmdGo");
        QVERIFY(QTest::qWaitForWindowActive(run->shell.frmMents()));
        Click(run->shell.frmMents(), "cmdNo");
        QTRY_VERIFY(Main()->isActiveWindow());

        QVERIFY(Find(Main(), "cmdGo")->isVisible());
        QVERIFY(!hiddenBefore->isVisible());
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::MainWindowSurfaceTest)
#include "main_window_surface_test.moc"
