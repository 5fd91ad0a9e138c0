/*
 * Picks the language for the windows and swaps the application's translators to it. choose tries
 * its sources in order through spoken, which cuts a name to its first part and keeps it only when
 * it is English or listed in translated(). install removes the translators it loaded before, then
 * loads the program's catalogue from the resources and Qt's from Qt's translations folder. The
 * loaded translators and the current code live in function-local statics, so they last across
 * calls.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace language {

namespace {

const QString english = QStringLiteral("en");

// A code the program speaks, from "de", "de-DE" or "de_DE"; empty when it speaks none of it.
QString spoken(const QString &name)
{
    // For "de_DE", splitting on '-' leaves "de_DE" and splitting on '_' leaves "de". For "PT-br"
    // the result is "pt", which is not spoken, so the function returns empty.
    const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    return code == english || translated().contains(code) ? code : QString();
}

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString &currentCode()
{
    static QString code = english;
    return code;
}

} // namespace

QStringList translated()
{
    return {QStringLiteral("de"), QStringLiteral("fi"), QStringLiteral("sv")};
}

QString choose(const QString &officeChoice)
{
    const QString forced = spoken(qEnvironmentVariable("QUORVEL_LANGUAGE"));
    if (!forced.isEmpty())
        return forced;
    const QString office = spoken(officeChoice);
    if (!office.isEmpty())
        return office;
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString code = spoken(name);
        if (!code.isEmpty())
            return code;
    }
    return english;
}

void install(const QString &officeChoice)
{
    const QString code = choose(officeChoice);
    // Skips reinstalling the same code, unless a non-English code has no translator loaded; a
    // failed load is then tried again.
    if (code == currentCode() && (code == english || !installed().empty()))
        return;
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    currentCode() = code;
    if (code == english)
        return;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString files[][2] = {{QStringLiteral(":/i18n"), QStringLiteral("quorvel_") + code},
                                {qtFolder, QStringLiteral("qt_") + code}};
    for (const auto &file : files) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load or install is dropped, so a missing catalogue only
        // leaves its texts untranslated.
        if (translator->load(file[1], file[0]) && QCoreApplication::installTranslator(translator.get()))
            installed().push_back(std::move(translator));
    }
}

QString current()
{
    return currentCode();
}

} // namespace language
