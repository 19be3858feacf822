// Helpers shared by the benchmarks that run devsim as a separate process:
// this process's CPU time and resident memory, an event loop that blocks for
// a while, and devsim with N cameras on 127.0.1.x.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace benchutil {

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline double rssMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Reads "--streams N", "--seconds N" and "--devsim PATH" (devsim defaults
// to the program's own folder); other options are the caller's.
inline void readCommonOptions(const QStringList &args, int &streams, int &seconds, QString &devsimPath)
{
    devsimPath = QCoreApplication::applicationDirPath() + QStringLiteral("/devsim");
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--streams"))
            streams = qBound(1, args[i + 1].toInt(), 250);
        else if (args[i] == QLatin1String("--seconds"))
            seconds = qBound(1, args[i + 1].toInt(), 3600);
        else if (args[i] == QLatin1String("--devsim"))
            devsimPath = args[i + 1];
    }
}

// Runs the event loop (blocking, not spinning) for ms milliseconds.
inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Camera i (from 1) is 127.0.1.i with serial "HXBENCH" and four digits.
inline QByteArray scenarioJson(int streams, int port)
{
    QByteArray json = "{\"devices\": [";
    for (int i = 0; i < streams; ++i) {
        if (i)
            json += ",";
        json += QStringLiteral("{\"id\": \"b-%1\", \"kind\": \"camera\", \"address\": \"127.0.1.%2\", \"port\": %3,"
                               " \"accounts\": [{\"user\": \"admin\", \"password\": \"724063\"}],"
                               " \"serial\": \"HXBENCH%4\", \"name\": \"Bench %1\", \"model\": \"HX-IPC-C2\","
                               " \"capabilities\": \"stream_on_hrx\", \"funcCodes\": \"1\"}")
                    .arg(i + 1)
                    .arg(i + 1)
                    .arg(port)
                    .arg(i + 1, 4, 10, QLatin1Char('0'))
                    .toLatin1();
    }
    json += "], \"platform\": {\"enabled\": false}, \"discovery\": {\"enabled\": false}}";
    return json;
}

// Starts devsim with the scenario written into dir; false (logged) when it
// does not come up within a minute.
inline bool startDevsim(QProcess &process, const QString &devsimPath, const QTemporaryDir &dir, int streams, int port)
{
    const QString scenarioPath = dir.filePath(QStringLiteral("bench.json"));
    QFile scenario(scenarioPath);
    if (!scenario.open(QIODevice::WriteOnly) || scenario.write(scenarioJson(streams, port)) < 0)
        return false;
    scenario.close();
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(devsimPath, {QStringLiteral("--scenario"), scenarioPath});
    QByteArray banner;
    QElapsedTimer wait;
    wait.start();
    while (!banner.contains("devsim: serving") && wait.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(500);
        banner += process.readAllStandardOutput();
    }
    if (!banner.contains("devsim: serving")) {
        std::fprintf(stderr, "devsim did not start (%s)\n", qPrintable(devsimPath));
        return false;
    }
    return true;
}

} // namespace benchutil
