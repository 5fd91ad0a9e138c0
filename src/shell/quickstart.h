#pragma once

#include <QString>

class QWidget;

// The quick-start guide, a rich-text document in the resource folder.
namespace quickStart {

// The English guide's file name; every installation has it.
QString documentName();
// The guide in the language in use, or the English one where that language has none.
QString documentPath(const QString &resourceFolder);
// Opens the guide with the system's default application; says so in a message within
// `parent` when the document is missing or nothing opens it.
void open(QWidget *parent, const QString &resourceFolder);
void open(QWidget *parent);

} // namespace quickStart
