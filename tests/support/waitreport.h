// What a test saw when a long wait ran out, for the failure message, so the
// next failure names its cause instead of only "returned FALSE":
//
//     QTRY_VERIFY2_WITH_TIMEOUT(recorded(), qPrintable(waitreport::folder(dir)), kWait);
//
// The message is built once, after the wait (QVERIFY2 evaluates it when it
// checks). Device and recording states: devsimlogin.h (deviceState,
// simState).
#pragma once

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace waitreport {

// The files under `path` with their sizes and ages, relative to it, at most
// `most` of them; or that the folder is missing or empty.
inline QString folder(const QString &path, int most = 30)
{
    if (!QFileInfo(path).isDir())
        return QStringLiteral("%1 does not exist").arg(path);
    QStringList found;
    int count = 0;
    const QDir base(path);
    const QDateTime now = QDateTime::currentDateTime();
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (count++ < most)
            found << QStringLiteral("%1 (%2 B, %3 s old)")
                         .arg(base.relativeFilePath(f.filePath()))
                         .arg(f.size())
                         .arg(f.lastModified().secsTo(now));
    }
    if (count == 0)
        return QStringLiteral("%1 holds no file").arg(path);
    QString text = QStringLiteral("%1 holds %2 file(s): %3").arg(path).arg(count).arg(found.join(QStringLiteral(", ")));
    if (count > most)
        text += QStringLiteral(", ...");
    return text;
}

} // namespace waitreport
