// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/help_viewer.h"

#include "storage/handed_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace tumsvaldis::desktop {

namespace {

const QString kHelpFile = QStringLiteral("tv.chm");
const QString kGameViewer = QStringLiteral("tumsvaldis-help");
// Past standard input, output and error.
constexpr int kFirstFreeDescriptor = 3;
// How long the viewer is given to close with the game before it is killed.
constexpr int kClosingMilliseconds = 3000;

} // namespace

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool OpenHelpFile(const ProcessStarter& start)
{
    static const std::array kViewers {
        QStringLiteral("hh.exe"), QStringLiteral("xchm"), QStringLiteral("kchmviewer")};
    const QStringList arguments {kHelpFile};
    return std::ranges::any_of(kViewers, [&](const QString& viewer) { return start(viewer, arguments); });
}

GameHelp::GameHelp(const QString& gameFolder, ProcessStarter startOther, QStringList viewerFolders)
    : gameFolder_(gameFolder)
    , helpFile_(QDir(gameFolder).absoluteFilePath(kHelpFile))
    , startOther_(std::move(startOther))
    , viewerFolders_(std::move(viewerFolders))
{
    viewer_.setProcessChannelMode(QProcess::ForwardedChannels);
}

GameHelp::~GameHelp()
{
    if (ViewerRuns()) {
        viewer_.terminate();
        viewer_.waitForFinished(kClosingMilliseconds);
    }
}

HelpOpening GameHelp::Open()
{
    if (ViewerRuns()) {
        viewer_.write("\n");
        return HelpOpening::Opened;
    }
    const HandedFile file = OpenHandedFile(
        QFile::encodeName(gameFolder_).toStdString(), QFile::encodeName(kHelpFile).toStdString());
    if (file.trust == HandedFileTrust::Untrusted) {
        return HelpOpening::StrangersFile;
    }
    if (StartViewer(file.file.Get())) {
        return HelpOpening::Opened;
    }
    return OpenHelpFile(startOther_) ? HelpOpening::Opened : HelpOpening::NoViewer;
}

// The viewer gets the file that was judged through a copy of its descriptor that it inherits, so that
// a file swapped in after the judgement is never what it reads; without one, the file's path.
bool GameHelp::StartViewer(int file)
{
    const QString program = ViewerProgram();
    if (program.isEmpty()) {
        return false;
    }
    const int inherited = file >= 0 ? ::fcntl(file, F_DUPFD, kFirstFreeDescriptor) : -1;
    viewer_.start(program, {inherited >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(inherited) : helpFile_});
    const bool started = viewer_.waitForStarted();
    if (inherited >= 0) {
        ::close(inherited);
    }
    return started;
}

bool GameHelp::ViewerRuns() const { return viewer_.state() == QProcess::Running; }

QStringList GameHelp::DefaultViewerFolders() { return {QCoreApplication::applicationDirPath()}; }

QString GameHelp::ViewerProgram() const
{
    for (const QString& folder : viewerFolders_) {
        QString program = QStandardPaths::findExecutable(kGameViewer, {folder});
        if (!program.isEmpty()) {
            return program;
        }
    }
    return QStandardPaths::findExecutable(kGameViewer);
}

} // namespace tumsvaldis::desktop
