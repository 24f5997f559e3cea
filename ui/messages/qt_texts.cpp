// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/messages/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tumsvaldis::ui {

// Loads Qt's base translation and installs it on the application, which has to exist first because
// it owns the translator.
bool InstallQtTranslation(const Language& language)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // For the language "lv" this looks for qtbase_lv in the folder where Qt keeps its
    // translations.
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void InstallQtTexts(const Language& language)
{
    // Qt's texts are English in its sources already.
    if (language != "en") {
        InstallQtTranslation(language);
    }
}

} // namespace tumsvaldis::ui
