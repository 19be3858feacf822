#include "apptitle.h"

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
    bool inSection = false;
    while (!file.atEnd()) {
        QByteArray line = file.readLine(64 * 1024).trimmed();
        if (line.startsWith("\xEF\xBB\xBF"))
            line = line.mid(3).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const int close = line.indexOf(']');
            inSection = close > 0 && line.mid(1, close - 1).trimmed().toUpper() == "UI_CONFIG";
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf('=');
        if (eq <= 0 || line.left(eq).trimmed().toLower() != "apptitle")
            continue;
        QByteArray value = line.mid(eq + 1).trimmed();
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
