// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/messages/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tumsvaldis::ui {

bool InstallQtLatvian()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_lv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void InstallQtTexts(Language language)
{
    if (language == Language::Latvian) {
        InstallQtLatvian();
    }
}

} // namespace tumsvaldis::ui
