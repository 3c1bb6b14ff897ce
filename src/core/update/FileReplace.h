#pragma once
// Putting a verified new file in place of an installed one.
#include <QString>

class QTemporaryFile;

namespace FileReplace {
// Copies programDir/name to programDir/backup/name (the previous version
// stays there, replacing an older backup), gives the new file the installed
// file's permissions, and renames the new file over the installed one: the
// installed name always holds either the old or the new file, and a program
// that is running goes on with the old one until it is started again.
// The new file must lie in programDir. Returns an empty text, or why not
// (then the installed file is untouched).
QString putInPlace(QTemporaryFile& newFile, const QString& programDir, const QString& name);
}
