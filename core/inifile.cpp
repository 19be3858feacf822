#include "inifile.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace {

QByteArray sectionName(const QByteArray &trimmedLine)
{
    const int close = trimmedLine.indexOf(']');
    return close > 0 ? trimmedLine.mid(1, close - 1).trimmed() : QByteArray();
}

bool isKeyLine(const QByteArray &trimmedLine, const QByteArray &key)
{
    const int eq = trimmedLine.indexOf('=');
    return eq > 0 && trimmedLine.left(eq).trimmed().toLower() == key.toLower();
}

} // namespace

bool writeIniKey(const QString &path, const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    QByteArray text;
    {
        QFile in(path);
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
        QByteArray t = lines.at(i).trimmed();
        if (i == 0 && t.startsWith("\xEF\xBB\xBF"))
            t = t.mid(3).trimmed();
        if (t.startsWith('[')) {
            if (sectionLine >= 0)
                break; // the next section starts
            if (sectionName(t).toLower() == section.toLower())
                sectionLine = lastInSection = i;
            continue;
        }
        if (sectionLine < 0 || t.isEmpty())
            continue;
        lastInSection = i;
        if (!t.startsWith(';') && !t.startsWith('#') && isKeyLine(t, key))
            replace = i;
    }

    auto withEnd = [&eol](const QByteArray &line) { return line + eol; };
    if (replace >= 0) {
        const QByteArray &old = lines.at(replace);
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
            lines.insert(lastInSection + 1, withEnd(keyLine));
        }
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArray &line : qAsConst(lines))
        out.write(line);
    return out.commit();
}
