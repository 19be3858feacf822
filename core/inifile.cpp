/*
 * Classifies single INI lines and changes one key in a file without rewriting the rest. The writer
 * cuts the text into lines that keep their ends, passes them through the line reader to find the
 * section and key, then edits or inserts one line. The joined list goes out through a temporary
 * file that takes the old one's place on commit.
 */
#include "inifile.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

IniLine readIniLine(const QByteArray &line)
{
    IniLine out;
    if (line.size() > kMaxIniLineBytes) {
        out.kind = IniLine::Other;
        return out;
    }
    QByteArray t = line.trimmed();
    if (t.startsWith("\xEF\xBB\xBF"))
        t = t.mid(3).trimmed();
    if (t.isEmpty())
        return out;
    if (t.startsWith(';') || t.startsWith('#')) {
        out.kind = IniLine::Comment;
        return out;
    }
    if (t.startsWith('[')) {
        const int close = t.indexOf(']');
        out.kind = IniLine::Section;
        // An unclosed header gets an empty name but still counts as a section, so it ends the one
        // before it.
        out.name = close > 0 ? t.mid(1, close - 1).trimmed() : QByteArray();
        return out;
    }
    const int eq = t.indexOf('=');
    if (eq <= 0) {
        out.kind = IniLine::Other;
        return out;
    }
    out.kind = IniLine::Key;
    out.name = t.left(eq).trimmed();
    out.value = t.mid(eq + 1).trimmed();
    return out;
}

bool writeIniKey(const QString &path, const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    QByteArray text;
    {
        QFile in(path);
        // A missing file counts as empty and gets created; one that exists but cannot be read
        // stops here, before its contents could be lost.
        if (in.exists()) {
            if (!in.open(QIODevice::ReadOnly))
                return false;
            text = in.readAll();
        }
    }
    const QByteArray eol = text.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray keyLine = key + '=' + value;

    // Lines with their ends, so that joining them gives the file back.
    QList<QByteArray> lines;
    for (int at = 0; at < text.size();) {
        int end = text.indexOf('\n', at);
        end = end < 0 ? text.size() : end + 1;
        lines.append(text.mid(at, end - at));
        at = end;
    }

    int sectionLine = -1; // the header of the wanted section
    int lastInSection = -1; // its last line that is not blank
    int replace = -1;
    for (int i = 0; i < lines.size() && replace < 0; ++i) {
        const IniLine line = readIniLine(lines.at(i));
        if (line.kind == IniLine::Section) {
            if (sectionLine >= 0)
                break; // the next section starts
            if (line.name.toLower() == section.toLower())
                sectionLine = lastInSection = i;
            continue;
        }
        if (sectionLine < 0 || line.kind == IniLine::Blank)
            continue;
        lastInSection = i;
        if (line.kind == IniLine::Key && line.name.toLower() == key.toLower())
            replace = i;
    }

    auto withEnd = [&eol](const QByteArray &line) { return line + eol; };
    if (replace >= 0) {
        const QByteArray &old = lines.at(replace);
        // The first '=' is also where readIniLine split, so "Key = old\r\n" with value "new"
        // becomes "Key =new\r\n".
        const int eq = old.indexOf('=');
        int lineEnd = old.size();
        while (lineEnd > 0 && (old.at(lineEnd - 1) == '\n' || old.at(lineEnd - 1) == '\r'))
            --lineEnd;
        lines[replace] = old.left(eq + 1) + value + old.mid(lineEnd);
    } else {
        if (!lines.isEmpty() && !lines.last().endsWith('\n'))
            lines.last().append(eol);
        if (sectionLine < 0) {
            lines.append(withEnd('[' + section + ']'));
            lines.append(withEnd(keyLine));
        } else {
            // With the header at 0, a key at 1 and a blank at 2, the new line goes in at 2,
            // keeping the blank before the next section.
            lines.insert(lastInSection + 1, withEnd(keyLine));
        }
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArray &line : qAsConst(lines))
        out.write(line);
    // QSaveFile remembers a failed write, so commit reports it and leaves the old file in place.
    return out.commit();
}
