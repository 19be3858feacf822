/*
 * Keeps one desktop entry file that makes the session start a program at login. The path is fixed
 * at construction and is the object's whole state: enable() writes the file anew, disable()
 * deletes it, and isEnabled() looks only at whether it is there, without reading it.
 */
#include "autostart.h"

#include "installfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

AutoStartEntry::AutoStartEntry(const QString &desktopFile) : m_file(desktopFile) {}

QString AutoStartEntry::defaultDesktopFile()
{
    QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // A relative XDG_CONFIG_HOME is treated like an unset one, as the XDG base directory rules
    // ask.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return config + QLatin1String("/autostart/pavolen-") + InstallFolder::tag(InstallFolder::ofThisProgram())
        + QLatin1String(".desktop");
}

QString AutoStartEntry::execValue(const QString &exePath)
{
    // Inside a quoted argument '"', '`', '$' and '\' take a backslash; '%'
    // is doubled as it introduces field codes.
    QString quoted;
    for (const QChar c : exePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // The outer quotes come after the loop, or it would escape them too. With the doubling below,
    // a$b becomes "a\\$b" in the file, and one backslash in the path ends up as four.
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The value itself is a string of the file: every backslash doubles.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return quoted;
}

bool AutoStartEntry::enable(const QString &exePath, const QString &name)
{
    // A line break would end the value early, and the rest would be read as further lines of the
    // entry.
    if (exePath.isEmpty() || exePath.contains(QLatin1Char('\n')) || exePath.contains(QLatin1Char('\r'))
        || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return false;
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + name.toUtf8() + '\n';
    text += "Exec=" + execValue(exePath).toUtf8() + '\n';
    text += "Path=" + QFileInfo(exePath).absolutePath().toUtf8() + '\n';
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    // The result needs no check here: after a failed write commit() returns false and leaves an
    // earlier entry untouched.
    file.write(text);
    return file.commit();
}

bool AutoStartEntry::disable()
{
    if (!QFile::exists(m_file))
        return true;
    return QFile::remove(m_file);
}

bool AutoStartEntry::isEnabled() const
{
    return QFileInfo(m_file).isFile();
}
