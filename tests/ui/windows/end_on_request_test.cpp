// SPDX-License-Identifier: GPL-3.0-or-later
// A request to end the window game (a termination signal) while the game waits for the player:
// what is open closes as its close box would, saving the leader record, and the program ends. A
// question waiting counts as answered No, and from then on no message waits for the player.
#include "tests/ui/window_test.h"
#include "ui/messages/message_box.h"

#include <QTest>

namespace tumsvaldis::ui::testing {

class EndOnRequestTest : public WindowTest {
    Q_OBJECT

    // A third line, which a saved record drops, tells whether the record was saved.
    static constexpr const char* kRecordBefore = "Vecais\r\n5\r\ntrešā rinda\r\n";
    static constexpr const char* kRecordSaved = "Vecais\r\n5\r\n";

    std::string LeaderFile() const { return run->files.files.at("top.dat"); }

private slots:
    void aWaitingQuestionIsAnsweredNoThenTheRecordSavedAndLaterMessagesWaitForNobody()
    {
        run->files.files["top.dat"] = kRecordBefore;
        Start(40, 57);
        MessageSeen question;
        // No caption is clicked: the request answers.
        AnswerNextMessage(QString(), &question, [this](QMessageBox* /*box*/) { run->shell.EndOnRequest(); });

        Click(Main(), "cmdBest");

        QCOMPARE(question.text, QStringLiteral("Vai novākt esošo līderi?"));
        QTRY_COMPARE(run->ends, 1);
        QCOMPARE(LeaderFile(), std::string(kRecordSaved));
        QVERIFY(Main() == nullptr);

        MessageSeen later;
        const QPointer<QTimer> watch = AnswerNextMessage(QStringLiteral("Labi"), &later);
        TellPlayer(nullptr, MessageIcon::Warning, QStringLiteral("Bijušais līderis novākts..."),
            QStringLiteral("Jauniņie, sarosās!"));
        delete watch;
        QVERIFY2(later.title.isEmpty(), "a message box waited after the request");
    }

    void anOpenAboutBoxClosesToo()
    {
        run->files.files["top.dat"] = kRecordBefore;
        Start(40, 57);
        run->shell.OpenAbout();

        run->shell.EndOnRequest();

        QTRY_COMPARE(run->ends, 1);
        QVERIFY(run->shell.frmPar() == nullptr);
        QCOMPARE(LeaderFile(), std::string(kRecordSaved));
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::EndOnRequestTest)
#include "end_on_request_test.moc"
