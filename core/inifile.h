#pragma once

#include <QByteArray>
#include <QString>

// The longest line, its end included, that can hold a setting; a longer one
// holds none.
constexpr int kMaxIniLineBytes = 64 * 1024;

// One line of an INI file as this program's own line readers see it (the
// start-up's title scan and the key writer below; QSettings reads the
// rest): blanks around it trimmed, a byte-order mark in front of it dropped
// (on any line: files pasted together carry one inside).
struct IniLine
{
    enum Kind { Blank, Comment, Section, Key, Other };
    Kind kind = Blank;
    QByteArray name;  // the section's or the key's, trimmed
    QByteArray value; // the key's, trimmed
};
IniLine readIniLine(const QByteArray &line);

// Writes one key of an INI file in place: the line of the key in the section
// gets the new value, or the key is added at the end of its section (the
// section at the end of the file when it has none). Every other byte of the
// file stays as it was: comments, order, blank lines, line ends, other
// sections and values in any encoding. Section and key names match without
// regard to case, as the INI readers of this program do. The file is
// replaced atomically; false when it cannot be written.
bool writeIniKey(const QString &path, const QByteArray &section, const QByteArray &key, const QByteArray &value);
