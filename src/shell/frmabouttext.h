#pragma once

#include <QString>

// The texts of the About window, built from the build settings without a window.
namespace aboutText {

// " (Development)", " (Alpha)", " (Beta)" or " (Release)" for the stage setting
// ("Development", "Alpha", "Beta", "Final"); empty for anything else.
QString stageWord(const QString &stage);

struct Info {
    QString versionText;
    QString stage;
    QString dbVersion;
    QString creditLine1;
    QString creditLine2;
};
// Info of this build, with the given data file revision.
Info ofThisBuild(const QString &dbVersion);

QString text(const Info &info);
// The line under the title: names only the system this build runs on.
QString subheader();

} // namespace aboutText
