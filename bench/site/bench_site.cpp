// A site of 256 devices against the real client program.
//
//   bench_site [--seconds 30] [--panes 64] [--drop 32] [--render 1] [--devsim PATH] [--client PATH] [--keep]
//
// Two runs, each with its own devsim process (scenario generated here, own
// loopback addresses 127.0.90.x .. 127.0.93.x, no platform,
// no LAN search) and a fresh copy of the client's folder seeded with the
// scenario's devices (devsim --seed-client); the probe sets the render mode
// for the run without storing it:
//   4 devices   3 cameras (one dual-lens) and an NVR of 8 channels; start only
//   256 devices 248 cameras (one dual-lens) and 8 NVRs of 8 channels; start,
//               then `panes` panes of the realistic sub-stream while `drop`
//               devices that no pane shows drop and come back.
// The client measures itself (app/siteprobe.h, PAVOLEN_SITE_PROBE=1) and
// prints its figures; this program prints them side by side. Run under an X
// server (xvfb-run -a -s "-screen 0 1920x1080x24").
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The client reaches LAN devices on their kinds' standard ports (cameras
// 8091, NVRs 555); the addresses keep the runs apart from other scenarios.
constexpr int kCameraPort = 8091;
constexpr int kNvrPort = 555;

struct Options {
    int seconds = 30;
    int panes = 64;
    int drop = 32;
    int render = 1;
    bool keep = false;
    QString devsim;
    QString client;
};

QByteArray account()
{
    return "\"accounts\": [{\"user\": \"admin\", \"password\": \"724063\"}]";
}

QByteArray camera(const QString &id, const QString &address, int serial, bool dualLens)
{
    return QStringLiteral("{\"id\": \"%1\", \"kind\": \"camera\", \"address\": \"%2\", \"port\": %3, \"serial\": "
                          "\"HXSITE%4\", \"name\": \"%1\", \"model\": \"%5\"%6, ")
               .arg(id, address)
               .arg(kCameraPort)
               .arg(serial, 6, 10, QLatin1Char('0'))
               .arg(dualLens ? QStringLiteral("HX-IPC-D4") : QStringLiteral("HX-IPC-C2"),
                    dualLens ? QStringLiteral(", \"dualLens\": true") : QString())
               .toLatin1()
        + account() + "}";
}

QByteArray nvr(const QString &id, const QString &address, int serial)
{
    return QStringLiteral("{\"id\": \"%1\", \"kind\": \"nvr\", \"address\": \"%2\", \"port\": %3, \"serial\": "
                          "\"HXSITE%4\", \"name\": \"%1\", \"model\": \"N8\", \"channels\": 8, ")
               .arg(id, address)
               .arg(kNvrPort)
               .arg(serial, 6, 10, QLatin1Char('0'))
               .toLatin1()
        + account() + "}";
}

// The scenario of a run and the ids of the devices that drop. With 256
// devices: cameras on 127.0.90.x (the panes show the first of them: they
// come first in the client's list; the last one is dual-lens), cameras
// that drop on 127.0.91.x and NVRs on 127.0.92.x (an eighth of `drop` are
// NVRs, the first ones).
QByteArray scenario(int devices, int drop, bool realistic, QStringList *dropping)
{
    QList<QByteArray> entries;
    int serial = 0;
    if (devices <= 4) {
        for (int i = 1; i <= 3; ++i)
            entries << camera(QStringLiteral("s4-cam-%1").arg(i), QStringLiteral("127.0.93.%1").arg(i), ++serial, i == 3);
        entries << nvr(QStringLiteral("s4-nvr-1"), QStringLiteral("127.0.93.10"), ++serial);
    } else {
        const int nvrs = 8;
        const int cameras = devices - nvrs;
        const int droppingNvrs = qMin(nvrs, drop / 8);
        const int droppingCameras = qMin(cameras - 64, drop - droppingNvrs);
        const int kept = cameras - droppingCameras;
        for (int i = 1; i <= kept; ++i)
            entries << camera(QStringLiteral("site-cam-%1").arg(i), QStringLiteral("127.0.90.%1").arg(i), ++serial,
                              i == kept);
        for (int i = 1; i <= droppingCameras; ++i) {
            const QString id = QStringLiteral("site-drop-%1").arg(i);
            entries << camera(id, QStringLiteral("127.0.91.%1").arg(i), ++serial, false);
            *dropping << id;
        }
        for (int i = 1; i <= nvrs; ++i) {
            const QString id = QStringLiteral("site-nvr-%1").arg(i);
            entries << nvr(id, QStringLiteral("127.0.92.%1").arg(i), ++serial);
            if (i <= droppingNvrs)
                *dropping << id;
        }
    }
    QByteArray json = "{\"realisticVideo\": " + QByteArray(realistic ? "true" : "false")
        + ", \"platform\": {\"enabled\": false}, \"discovery\": {\"enabled\": false}, \"devices\": [\n";
    for (int i = 0; i < entries.size(); ++i)
        json += (i ? ",\n" : "") + entries[i];
    json += "\n]}\n";
    return json;
}

bool copyFolder(const QString &from, const QString &to)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &entry : source.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!copyFolder(entry.filePath(), target))
                return false;
        } else if (!QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

// The client's folder as an installer leaves it: the program, its skin,
// style sheets and translations, English chosen for the first start.
bool prepareClientFolder(const QString &clientProgram, const QString &folder)
{
    // The skin and texts come from this build folder, whichever program runs.
    const QDir bin(QCoreApplication::applicationDirPath());
    if (!QFile::copy(clientProgram, folder + QStringLiteral("/Pavolen")))
        return false;
    QFile::setPermissions(folder + QStringLiteral("/Pavolen"), QFile::permissions(clientProgram));
    for (const QString &name : bin.entryList({QStringLiteral("*.qss"), QStringLiteral("*.css"), QStringLiteral("*.qm"),
                                              QStringLiteral("*.ico")},
                                             QDir::Files))
        QFile::copy(bin.filePath(name), folder + QLatin1Char('/') + name);
    for (const QString &dir : {QStringLiteral("Skin"), QStringLiteral("translations")}) {
        if (bin.exists(dir) && !copyFolder(bin.filePath(dir), folder + QLatin1Char('/') + dir))
            return false;
    }
    QFile ini(folder + QStringLiteral("/pavolen.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[UI_CONFIG]\nInstall=true\nLanguageType=1\n");
    return true;
}

class Devsim
{
public:
    bool start(const QString &program, const QString &scenarioPath)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("--scenario"), scenarioPath, QStringLiteral("--control-stdin")});
        QByteArray banner;
        QElapsedTimer wait;
        wait.start();
        // The realistic loops take a while to encode.
        while (!banner.contains("devsim: serving") && wait.elapsed() < 180000
               && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(500);
            banner += m_process.readAllStandardOutput();
        }
        return banner.contains("devsim: serving");
    }
    void command(const QByteArray &line) { m_process.write(line + '\n'); }
    ~Devsim()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

using Figures = QMap<QString, QString>;

// One run: devsim, the seeded folder, the client until it ends.
Figures runSite(const Options &options, int devices, int panes)
{
    Figures figures;
    QTemporaryDir work;
    // --keep leaves the folder (scenario, client folder, its log) for a look.
    work.setAutoRemove(!options.keep);
    if (options.keep)
        std::fprintf(stderr, "bench: run folder %s\n", qPrintable(work.path()));
    QStringList dropping;
    const QString scenarioPath = work.filePath(QStringLiteral("site.json"));
    {
        QFile file(scenarioPath);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(scenario(devices, options.drop, panes > 0, &dropping)) < 0)
            return figures;
    }
    const QString folder = work.filePath(QStringLiteral("client"));
    QDir().mkpath(folder);
    if (!prepareClientFolder(options.client, folder)) {
        std::fprintf(stderr, "bench: cannot copy the client to %s\n", qPrintable(folder));
        return figures;
    }
    QProcess seed;
    seed.start(options.devsim, {QStringLiteral("--scenario"), scenarioPath, QStringLiteral("--seed-client"), folder});
    seed.waitForFinished(60000);
    std::fprintf(stderr, "%s", seed.readAllStandardOutput().constData());

    Devsim sim;
    if (!sim.start(options.devsim, scenarioPath)) {
        std::fprintf(stderr, "bench: devsim did not start\n");
        return figures;
    }
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PAVOLEN_SITE_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("PAVOLEN_UNATTENDED"), QStringLiteral("1"));
    env.insert(QStringLiteral("PAVOLEN_SITE_PROBE_PANES"), QString::number(panes));
    env.insert(QStringLiteral("PAVOLEN_SITE_PROBE_SECONDS"), QString::number(options.seconds));
    env.insert(QStringLiteral("PAVOLEN_SITE_PROBE_RENDER"), QString::number(options.render));
    client.setProcessEnvironment(env);
    client.setWorkingDirectory(folder);
    client.setProcessChannelMode(QProcess::SeparateChannels);
    client.setStandardErrorFile(work.filePath(QStringLiteral("client.err")));

    QEventLoop loop;
    QTimer churn;
    int round = 0;
    // Every 10 s the dropping devices go down for 3 s, 40 ms apart.
    const auto dropRound = [&] {
        ++round;
        for (int i = 0; i < dropping.size(); ++i) {
            QTimer::singleShot(i * 40, [&sim, id = dropping[i]] {
                sim.command("restart " + id.toUtf8() + " 3000");
            });
        }
    };
    QObject::connect(&churn, &QTimer::timeout, dropRound);
    QByteArray pending;
    QObject::connect(&client, &QProcess::readyReadStandardOutput, [&] {
        pending += client.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (!line.startsWith(QLatin1String("siteprobe: ")))
                continue;
            const QString rest = line.mid(11);
            const QString key = rest.section(QLatin1Char(' '), 0, 0);
            figures[key] = rest.section(QLatin1Char(' '), 1);
            std::fprintf(stderr, "  [%d] %s\n", devices, qPrintable(rest));
            if (key == QLatin1String("measure") && !dropping.isEmpty()) {
                churn.start(10000);
                dropRound();
            }
        }
    });
    QObject::connect(&client, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot((120 + options.seconds) * 1000, &loop, &QEventLoop::quit);
    client.start(folder + QStringLiteral("/Pavolen"), QStringList());
    loop.exec();
    churn.stop();
    if (client.state() != QProcess::NotRunning) {
        std::fprintf(stderr, "bench: the client did not end; stopped\n");
        client.kill();
        client.waitForFinished(5000);
    }
    figures[QStringLiteral("drop rounds")] = QString::number(round);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    options.devsim = QCoreApplication::applicationDirPath() + QStringLiteral("/devsim");
    options.client = QCoreApplication::applicationDirPath() + QStringLiteral("/Pavolen");
    const QStringList args = app.arguments();
    options.keep = args.contains(QStringLiteral("--keep"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds"))
            options.seconds = qBound(5, args[i + 1].toInt(), 3600);
        else if (args[i] == QLatin1String("--panes"))
            options.panes = qBound(0, args[i + 1].toInt(), 64);
        else if (args[i] == QLatin1String("--drop"))
            options.drop = qBound(0, args[i + 1].toInt(), 120);
        else if (args[i] == QLatin1String("--render"))
            options.render = args[i + 1].toInt() == 0 ? 0 : 1;
        else if (args[i] == QLatin1String("--devsim"))
            options.devsim = args[i + 1];
        else if (args[i] == QLatin1String("--client"))
            options.client = args[i + 1];
    }
    std::fprintf(stderr, "4 devices\n");
    const Figures small = runSite(options, 4, 0);
    std::fprintf(stderr, "256 devices\n");
    const Figures site = runSite(options, 256, options.panes);

    const QStringList keys{QStringLiteral("window"),       QStringLiteral("gap.beforewindow"),
                           QStringLiteral("devices"),      QStringLiteral("online"),
                           QStringLiteral("gap.start"),    QStringLiteral("panes"),
                           QStringLiteral("gap.opening"),  QStringLiteral("fps"),
                           QStringLiteral("gap.running"),  QStringLiteral("drop rounds"),
                           QStringLiteral("rss")};
    std::printf("| figure | 4 devices | 256 devices |\n|---|---|---|\n");
    for (const QString &key : keys)
        std::printf("| %s | %s | %s |\n", qPrintable(key), qPrintable(small.value(key, QStringLiteral("-"))),
                    qPrintable(site.value(key, QStringLiteral("-"))));
    return 0;
}
