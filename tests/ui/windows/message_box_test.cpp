// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/messages/message_box.h"
#include "ui/windows/folder_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tumsvaldis::ui {

// Calls the modal message helpers and checks the box the player gets. A helper does not return
// while its box is open, so a test arms a single-shot timer first, and the timer's callback runs
// inside the box's own event loop. There the callback finds the box as the active modal widget,
// then reads it and clicks it away, or deletes the window under it. What it read goes into locals
// captured by reference, which the test compares once the helper has returned.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartIsToldThatTheGameRunsHere()
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QTimer::singleShot(20, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            // This click ends the box's event loop; without it TellGameRunsHere would not return
            // and the comparisons below would not be reached.
            box->buttons().constFirst()->click();
        });

        TellGameRunsHere();

        QCOMPARE(title, QStringLiteral("Tumsvaldis"));
        QCOMPARE(text, QStringLiteral("Tumsvaldis jau darbojas šajā mapē!"));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, QStringList {QStringLiteral("Labi")});
    }

    // The window a question was asked over may be unloaded while the question waits.
    void aQuestionWhoseWindowGoesCountsAsNo()
    {
        auto* window = new QWidget;
        window->show();
        // Passing the window as context drops the callback if the window is destroyed before the
        // timer fires.
        QTimer::singleShot(20, window, [window] {
            QVERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
            // Posted from within the question's event loop, the deletion is carried out by that
            // same loop, so the window goes while AskPlayer is still waiting.
            window->deleteLater();
        });

        QVERIFY(
            !AskPlayer(window, QStringLiteral("Vai novākt esošo līderi?"), QStringLiteral("Draudi līderim")));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // "Jauniņie, sarosās!" over "Bijušais līderis novākts...": a title longer than its text.
    void aShortMessageUnderALongTitleShowsTheWholeTitle()
    {
        const QString title = QStringLiteral("Jauniņie, sarosās! Jauniņie, sarosās!");
        int width = 0;
        int titleWidth = 0;
        QTimer::singleShot(20, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            width = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(title);
            box->buttons().constFirst()->click();
        });

        TellPlayer(nullptr, MessageIcon::Warning, QStringLiteral("Jā."), title);

        // Beside the title, a title bar shows the window's icon and three buttons, some 24 pixels each.
        constexpr int kTitleBarControls = 4 * 24;
        // With a title 250 pixels wide the box must be at least 250 + 96 = 346 pixels wide. The
        // text "Jā." alone would need far less.
        QVERIFY2(width >= titleWidth + kTitleBarControls,
            qPrintable(QStringLiteral("%1 < %2 + %3").arg(width).arg(titleWidth).arg(kTitleBarControls)));
    }
};

} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::MessageBoxTest)
#include "message_box_test.moc"
