// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/help_opening.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace tumsvaldis::desktop {

// Starts a program with an argument list, without a shell and without waiting for it; true when
// it started.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// The system's way: a detached process that outlives the game.
bool StartDetached(const QString& program, const QStringList& arguments);

// Opens the help file "tv.chm" of the current folder in the first other viewer that starts: the
// HTML Help viewer "hh.exe" where there is one, else a CHM viewer of the desktop. False when none
// started.
bool OpenHelpFile(const ProcessStarter& start);

// The game's help, shown in the game's own viewer "tumsvaldis-help" first. The viewer is looked for
// in the given folders, by default the game's own, then on the search path, and is started as the
// game's child with the help file of the game folder; when it cannot be started, the other viewers
// are tried as OpenHelpFile tries them. While the viewer this started runs, asking again brings it
// to the front, through a line on its standard input, instead of starting another. The viewer
// closes with the game. The help file is handed to no viewer when the game would not count it as the
// player's (OpenHandedFile): another user's in a folder others may write in could be anyone's.
class GameHelp {
public:
    explicit GameHelp(const QString& gameFolder, ProcessStarter startOther = StartDetached,
        QStringList viewerFolders = DefaultViewerFolders());
    GameHelp(const GameHelp&) = delete;
    GameHelp& operator=(const GameHelp&) = delete;
    ~GameHelp();

    // Shows the help, or says why not.
    HelpOpening Open();

    // Whether the game's own viewer this started still runs.
    bool ViewerRuns() const;

    // The folder the running program lies in.
    static QStringList DefaultViewerFolders();

private:
    bool StartViewer(int file);
    QString ViewerProgram() const;

    QString gameFolder_;
    QString helpFile_;
    ProcessStarter startOther_;
    QStringList viewerFolders_;
    QProcess viewer_;
};

} // namespace tumsvaldis::desktop
