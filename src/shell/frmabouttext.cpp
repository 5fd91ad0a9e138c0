/*
 * Builds the About window's texts from the build settings without needing a window. stageWord maps
 * a stage setting to its parenthesised word. ofThisBuild gathers the version, stage, credit lines
 * and the given data file revision into an Info, and text joins an Info into the lines the window
 * shows. Credit lines are looked up in the aboutText catalogue, so the catalogued default wording
 * translates and any other wording passes through as written.
 */
#include "frmabouttext.h"

#include "config.h"

#include <QCoreApplication>

namespace aboutText {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("aboutText", text);
}
} // namespace

// The match ignores case, so "beta" and "BETA" both give " (Beta)". The words are translated in
// the frmAbout context, not in aboutText.
QString stageWord(const QString &stage)
{
    static const struct {
        const char *setting;
        const char *word;
    } words[] = {
        {"Development", QT_TRANSLATE_NOOP("frmAbout", " (Development)")},
        {"Alpha", QT_TRANSLATE_NOOP("frmAbout", " (Alpha)")},
        {"Beta", QT_TRANSLATE_NOOP("frmAbout", " (Beta)")},
        {"Final", QT_TRANSLATE_NOOP("frmAbout", " (Release)")},
    };
    for (const auto &entry : words) {
        if (stage.compare(QLatin1String(entry.setting), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("frmAbout", entry.word);
    }
    return QString();
}

// The credit lines are build settings; their default wording is catalogued, a build's own
// wording shows as written.
[[maybe_unused]] const char *const defaultCredits[] = {
    QT_TRANSLATE_NOOP("aboutText", "Written by the Quorvel developers."),
    QT_TRANSLATE_NOOP("aboutText", "Free time tracking for small workplaces."),
};

Info ofThisBuild(const QString &dbVersion)
{
    return {QString::fromUtf8(buildConfig::versionText), QString::fromUtf8(buildConfig::stage),
            dbVersion, tr(buildConfig::creditLine1), tr(buildConfig::creditLine2)};
}

// For version "1.2", stage "Beta" and revision "7" the text starts "Version 1.2 (Beta).", then
// "Database version: 7" and the two credit lines. The icons line and the SQLite line follow, each
// after a blank line.
QString text(const Info &info)
{
    //: %1 is the version number, %2 the release stage in parentheses or nothing.
    return tr("Version %1%2.").arg(info.versionText, stageWord(info.stage)) + u'\n'
        + tr("Database version: %1").arg(info.dbVersion) + u'\n'
        + info.creditLine1 + u'\n'
        + info.creditLine2 + QLatin1String("\n\n")
        + tr("Icons by Oxygen Icons.") + QLatin1String("\n\n")
        + tr("Using technology by SQLite.");
}

// Chosen when compiling; a build for any other system gets the general line.
QString subheader()
{
#if defined(Q_OS_MACOS)
    return tr("Time tracking software for macOS.");
#elif defined(Q_OS_LINUX)
    return tr("Time tracking software for Linux.");
#elif defined(Q_OS_WIN)
    return tr("Time tracking software for Windows.");
#else
    return tr("Time tracking software.");
#endif
}

} // namespace aboutText
