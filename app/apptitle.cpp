#include "apptitle.h"

#include "inifile.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString &titleStorage()
{
    static QString title = QStringLiteral("Pavolen");
    return title;
}

constexpr int kTitleBytes = 259; // a 260-byte buffer with its terminating zero

} // namespace

QString appTitle()
{
    return titleStorage();
}

void setAppTitle(const QString &title)
{
    titleStorage() = title;
}

QString executableFolder()
{
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath();
}

QString readAppTitleFrom(const QString &iniPath)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Lines are read as the key writer reads them (writeIniKey), so that
    // the title the store writes is the one found here.
    bool inSection = false;
    while (!file.atEnd()) {
        const QByteArray text = file.readLine(kMaxIniLineBytes + 1);
        if (!text.endsWith('\n') && !file.atEnd()) {
            // Longer than a setting can be: none, whatever it holds.
            while (!file.atEnd() && !file.readLine(kMaxIniLineBytes + 1).endsWith('\n')) {
            }
            continue;
        }
        const IniLine line = readIniLine(text);
        if (line.kind == IniLine::Section) {
            inSection = line.name.toUpper() == "UI_CONFIG";
            continue;
        }
        if (!inSection || line.kind != IniLine::Key || line.name.toLower() != "apptitle")
            continue;
        QByteArray value = line.value;
        if (value.size() >= 2
            && ((value.startsWith('"') && value.endsWith('"')) || (value.startsWith('\'') && value.endsWith('\''))))
            value = value.mid(1, value.size() - 2);
        if (value.size() > kTitleBytes) {
            value.truncate(kTitleBytes);
            // Do not leave half a UTF-8 sequence at the cut.
            while (!value.isEmpty() && (quint8(value.back()) & 0xC0) == 0x80)
                value.chop(1);
            if (!value.isEmpty() && quint8(value.back()) >= 0xC0)
                value.chop(1);
        }
        return QString::fromUtf8(value);
    }
    return QString();
}

void readAppTitle()
{
    const QString folder = executableFolder();
    if (folder.isEmpty())
        return;
    const QString title = readAppTitleFrom(folder + QStringLiteral("/pavolen.ini"));
    if (!title.isEmpty())
        setAppTitle(title);
}
