/*
 * Opens a question over a live window, deletes that window from a timer while the question still
 * waits, and checks that the call returns no and leaves no modal box behind.
 */
#include "ui/windows/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tumsvaldis::ui {

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The window a question was asked over may be unloaded while the question waits.
    void aQuestionWhoseWindowGoesCountsAsNo()
    {
        auto* window = new QWidget;
        window->show();
        // The timer is armed first because AskPlayer does not return until the question is over;
        // the lambda runs inside that wait.
        QTimer::singleShot(20, window, [window] {
            QVERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
            window->deleteLater();
        });

        QVERIFY(
            !AskPlayer(window, QStringLiteral("Vai novākt esošo līderi?"), QStringLiteral("Draudi līderim")));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

} // namespace tumsvaldis::ui

QTEST_MAIN(tumsvaldis::ui::MessageBoxTest)
#include "message_box_test.moc"
