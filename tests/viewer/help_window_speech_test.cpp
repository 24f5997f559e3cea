// SPDX-License-Identifier: GPL-3.0-or-later
// What the help viewer's window tells a screen reader, caught where Qt hands it to the accessibility
// bus: a page reached from the page keeps the reader on the page.
#include "viewer/help_window.h"
#include "viewer/page_view.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace tumsvaldis::viewer {

namespace {

// The objects a screen reader was told got the focus, in order.
QList<QObject*> focused;

void Hear(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus) {
        focused << event->object();
    }
}

} // namespace

class HelpWindowSpeechTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelpBook> book_;
    std::unique_ptr<HelpWindow> window_;

    QTreeWidget* Contents() const { return window_->findChild<QTreeWidget*>(QStringLiteral("contents")); }
    PageView* Page() const { return window_->findChild<PageView*>(QStringLiteral("page")); }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

private slots:
    // Qt reports to the accessibility bus once it has found and joined it, a moment after start.
    void initTestCase()
    {
        QAccessible::installUpdateHandler(Hear);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
    }

    void cleanup()
    {
        window_.reset();
        book_.reset();
    }

    // The contents follow the page quietly: the reader is not taken to the tree.
    void followingALinkOrGoingBackTellsOnlyThePage_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("a link") << false;
        QTest::newRow("back") << true;
    }
    void followingALinkOrGoingBackTellsOnlyThePage()
    {
        QFETCH(bool, back);
        book_ = std::make_unique<HelpBook>(TUMSVALDIS_HELP_FILE);
        window_ = std::make_unique<HelpWindow>(*book_);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(QApplication::focusWidget(), Page());
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        QCOMPARE(Page()->Page(), std::string("/sezona.html"));
        focused.clear();

        if (back) {
            Press(Qt::Key_Left, Qt::AltModifier);
        } else {
            Press(Qt::Key_Tab);
            Press(Qt::Key_Return);
        }

        QVERIFY(Page()->Page() != std::string("/sezona.html"));
        QVERIFY(!focused.contains(Contents()));
        QCOMPARE(QApplication::focusWidget(), Page());
    }
};

} // namespace tumsvaldis::viewer

QTEST_MAIN(tumsvaldis::viewer::HelpWindowSpeechTest)
#include "help_window_speech_test.moc"
