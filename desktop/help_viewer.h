#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tumsvaldis::desktop {

// Starts a program with an argument list, without a shell and without waiting for it; true when
// it started.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// The system's way: a detached process that outlives the game.
bool StartDetached(const QString& program, const QStringList& arguments);

// Opens the help file "tv.chm" of the current folder in the first viewer that starts: the HTML
// Help viewer "hh.exe" where there is one, else a CHM viewer of the desktop. False when none
// started.
bool OpenHelpFile(const ProcessStarter& start);

} // namespace tumsvaldis::desktop
