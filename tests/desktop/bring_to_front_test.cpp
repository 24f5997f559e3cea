// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/bring_to_front.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace tumsvaldis::desktop {

// Checks with real windows that BringToFront restores and activates a minimised main window, and
// brings back another window while the main one is hidden.
class BringToFrontTest : public QObject {
    Q_OBJECT

private slots:
    void bringingToFrontFocusesTheMainWindow()
    {
        QWidget main;
        QWidget about;
        main.show();
        about.show();
        main.showMinimized();
        about.activateWindow();
        // Activation arrives asynchronously, so the test waits until the other window has the
        // focus before asking for the switch.
        QTRY_COMPARE(QApplication::activeWindow(), &about);

        BringToFront(&main);

        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QVERIFY(!main.isMinimized());
    }

    void withTheMainWindowHiddenTheOpenWindowsComeBack()
    {
        // Never shown, so it counts as hidden and must stay so.
        QWidget main;
        QWidget profile;
        profile.showMinimized();

        BringToFront(&main);

        QTRY_VERIFY(!profile.isMinimized());
        QVERIFY(profile.isVisible());
        QVERIFY(!main.isVisible());
    }
};

} // namespace tumsvaldis::desktop

QTEST_MAIN(tumsvaldis::desktop::BringToFrontTest)
#include "bring_to_front_test.moc"
