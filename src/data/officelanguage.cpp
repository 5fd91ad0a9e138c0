#include "officelanguage.h"

#include "officesettings.h"

namespace officeLanguage {

namespace {

const QString settingName = QStringLiteral("language");

} // namespace

QString read(DbConnection &db)
{
    return officeSettings::storedText(db, settingName).value_or(QString()).trimmed();
}

std::optional<DbError> store(DbConnection &db, const QString &code)
{
    // An empty text, not NULL, for the system's language.
    return officeSettings::storeText(db, settingName, code.isNull() ? QString::fromLatin1("") : code);
}

} // namespace officeLanguage
