// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/seeded_random.h"
#include "history/history_file.h"
#include "resident_memory.h"
#include "session/data_files.h"
#include "soak_length.h"
#include "storage/directory_store.h"
#include "ui/windows/arrest_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/profile_dialog.h"
#include "ui/windows/window_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace tumsvaldis::ui::testing {

const int kSeasons = tumsvaldis::testing::SeasonsToPlay(1000);
// Qt fills its font and glyph caches over the first seasons; memory is measured from then on.
const int kWarmUpSeasons = kSeasons / 10;
// Resident memory goes up and down this much from season to season as the allocator keeps or
// returns its free pages.
constexpr long kMemorySlackKiB = 4096;

// Plays whole seasons through the real windows on real files, clicking as a player would, with
// every message box answered at once.
class WindowSoak : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    tumsvaldis::SeededRandom random_ {20261216};
    tumsvaldis::SeededRandom player_ {1216};
    std::unique_ptr<DirectoryStore> files_;
    std::unique_ptr<WindowShell> shell_;
    QTimer answerer_;

    int Draw(int count) { return static_cast<int>(count * player_.Draw()); }

    // Clicks the named button of the window; says what was missing if it could not.
    static QString Click(QWidget* window, const QString& name)
    {
        auto* button = window == nullptr ? nullptr : window->findChild<QAbstractButton*>(name);
        if (button == nullptr) {
            return QStringLiteral("no button %1 to click").arg(name);
        }
        button->click();
        return {};
    }

    // Clicks a button of whatever message box is open.
    void AnswerMessageBoxes()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && !box->buttons().isEmpty()) {
            box->buttons().at(Draw(static_cast<int>(box->buttons().size())))->click();
        }
    }

    // One click of a player who picks at random among what the game offers; says what went wrong.
    QString PlayATurn()
    {
        if (ArrestDialog* dialog = shell_->frmMents()) {
            auto* pay = dialog->findChild<QAbstractButton*>(QStringLiteral("cmdYes"));
            const bool pays = pay != nullptr && pay->isEnabled() && Draw(2) == 0;
            return Click(dialog, pays ? QStringLiteral("cmdYes") : QStringLiteral("cmdNo"));
        }
        constexpr int kChoices = 40;
        const int choice = Draw(kChoices);
        MainWindow* main = shell_->frmMain();
        if (choice < 7) {
            return Click(main, QStringLiteral("optNoz%1").arg(choice));
        }
        return Click(main, choice == 7 ? QStringLiteral("cmdBest") : QStringLiteral("cmdGo"));
    }

    // Plays until the profile dialog opens at the season's end, then starts the next game there;
    // says what went wrong.
    QString PlayASeason(int season)
    {
        constexpr int kMostTurns = 5000;
        for (int turn = 0; shell_->frmUser() == nullptr; ++turn) {
            if (turn == kMostTurns) {
                return QStringLiteral("the season did not end");
            }
            if (QString problem = PlayATurn(); !problem.isEmpty()) {
                return problem;
            }
            QCoreApplication::processEvents();
        }
        ProfileDialog* dialog = shell_->frmUser();
        dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Jānis"));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtAge"))->setText(QString::number(season % 100 + 1));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtNick"))->setText(QStringLiteral("Žibens"));
        QString problem = Click(dialog, QStringLiteral("cmdGo"));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return problem;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        std::filesystem::copy_file(
            TUMSVALDIS_DATA_DIR "/lv/crime.dat", folder_.filePath("crime.dat").toStdString());
        files_ = std::make_unique<DirectoryStore>(folder_.path().toStdString(), WrittenDataFiles());
        shell_ = std::make_unique<WindowShell>(
            random_, *files_, [] {}, [] { return HelpOpening::NoViewer; });
        connect(&answerer_, &QTimer::timeout, this, &WindowSoak::AnswerMessageBoxes);
        answerer_.start(0);
    }

    void seasonsOnEndLeaveNoWidgetAndNoMemoryBehind()
    {
        shell_->Start();
        qsizetype firstSeasonWidgets = 0;
        long firstSeasonKiB = 0;
        long warmKiB = 0;
        for (int season = 1; season <= kSeasons; ++season) {
            const QString problem = PlayASeason(season);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("season %1: %2").arg(season).arg(problem)));
            QVERIFY(shell_->frmMain() != nullptr && shell_->frmMain()->isVisible());
            QVERIFY(shell_->frmUser() == nullptr && shell_->frmMents() == nullptr);
            const qsizetype widgets = QApplication::allWidgets().size();
            if (season == 1) {
                firstSeasonWidgets = widgets;
                firstSeasonKiB = tumsvaldis::testing::ResidentKiB();
            }
            if (season == kWarmUpSeasons) {
                warmKiB = tumsvaldis::testing::ResidentKiB();
            }
            QCOMPARE(widgets, firstSeasonWidgets);
        }
        const long lastSeasonKiB = tumsvaldis::testing::ResidentKiB();
        std::cout << kSeasons << " seasons played through the windows, " << firstSeasonWidgets
                  << " widgets after each; resident memory " << firstSeasonKiB << " KiB after the first, "
                  << warmKiB << " KiB after season " << kWarmUpSeasons << ", " << lastSeasonKiB
                  << " KiB after the last\n";
        QVERIFY(lastSeasonKiB <= warmKiB + kMemorySlackKiB);
    }

    // Each season played above was kept, up to the history's bound.
    void everyFinishedSeasonIsInTheHistory()
    {
        QCOMPARE(
            ReadSeasonHistory(*files_).size(), std::min(static_cast<std::size_t>(kSeasons), kKeptSeasons));
    }

    void cleanupTestCase()
    {
        answerer_.stop();
        shell_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace tumsvaldis::ui::testing

QTEST_MAIN(tumsvaldis::ui::testing::WindowSoak)
#include "window_soak_test.moc"
