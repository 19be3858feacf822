#pragma once

#include <QByteArray>
#include <QString>

// Writes one key of an INI file in place: the line of the key in the section
// gets the new value, or the key is added at the end of its section (the
// section at the end of the file when it has none). Every other byte of the
// file stays as it was: comments, order, blank lines, line ends, other
// sections and values in any encoding. Section and key names match without
// regard to case, as the INI readers of this program do. The file is
// replaced atomically; false when it cannot be written.
bool writeIniKey(const QString &path, const QByteArray &section, const QByteArray &key, const QByteArray &value);
