// The local record scans on the GUI thread: a day of 48 30-minute files on
// two drive letters and a 31-day month, against a plain QDir listing (and
// stat) of the same folders in the same run. See README.md.

#include "draviktask.h"
#include "global.h"
#include "playerdevice.h"
#include "volumetable.h"

#include <dravik.h>
#include <testvideo.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

// Serves both as the device's address and as the folder name under record/ on each letter. The
// tree and the device registration below share it so that they name the same camera.
const char *const kKey = "127.0.0.99";

QString writeLongFile(const QString &folder, int seconds)
{
    const auto v = devsim::TestVideo::get(320, 180);
    QX_StreamHeader h{};
    h.hasVideo = 1;
    v->fillVideoBlock(reinterpret_cast<StreamVideoBlock *>(&h.video));
    struct Name {
        static int cb(int64_t, char *buffer, int32_t size, void *)
        {
            qstrncpy(buffer, "long", uint(size));
            return 0;
        }
    };
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), folder.toLocal8Bit().constData(),
                                               seconds + 60, -1, 0, &Name::cb, nullptr);
    const auto &packets = v->packets();
    // The 40 ms step fits 25 frames a second. At that rate 1800 s makes 45000 packets, stamped
    // from 1000 to 1000 + 44999 * 40 = 1800960. The modulo restarts the test video whenever its
    // packets run out.
    for (int i = 0; i < seconds * v->fps(); ++i) {
        const auto &p = packets[size_t(i) % packets.size()];
        QX_Loc_InputRecordStream(w, p.data.data(), int32_t(p.data.size()), 1, p.key ? 1 : 0, 1000.0 + i * 40.0);
    }
    QX_Loc_StopRecordStream(w);
    return folder + "/long.mp4";
}

// Plain listing: the files of every day folder of every mapped letter, and
// a stat of each.
qint64 plainListing(const QStringList &dayFolders)
{
    // Summing the sizes makes the listing ask for each file's metadata as well as its name. The
    // timed calls below drop the sum.
    qint64 bytes = 0;
    for (const QString &folder : dayFolders) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.mp4")}, QDir::Files, QDir::Name);
        for (const QFileInfo &f : files)
            bytes += f.size();
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds")
            rounds = QByteArray(argv[i + 1]).toInt();
    }
    QTemporaryDir dir;
    const QString src = dir.filePath("src");
    QDir().mkpath(src);
    std::printf("writing a 30-minute file...\n");
    const QString file = writeLongFile(src, 1800);
    // The two letters stand for subfolders of the temporary directory, so the scans need no real
    // drives. The folders made below must keep the same D and E names.
    VolumeTable::instance().setVolume('D', dir.filePath("D"));
    VolumeTable::instance().setVolume('E', dir.filePath("E"));

    // Day: 48 half-hour files, alternately on D and E. Month: January 2026,
    // every day holding one file on each letter.
    QStringList dayFolders;
    // Day 5 is the day measured on its own. Its folders are collected D first, then E, an order
    // the file loop below relies on.
    for (int day = 1; day <= 31; ++day) {
        const QString key = QStringLiteral("202601%1").arg(day, 2, 10, QLatin1Char('0'));
        for (char l : {'D', 'E'}) {
            const QString folder = dir.filePath(QStringLiteral("%1/record/%2/%3").arg(QLatin1Char(l)).arg(kKey, key));
            QDir().mkpath(folder);
            if (day == 5)
                dayFolders << folder;
        }
    }
    // i = 0 gives 000000 on D, i = 1 gives 003000 on E and i = 47 gives 233000 on E, so each
    // letter holds 24 files.
    for (int i = 0; i < 48; ++i) {
        const QString name = QString::asprintf("%02d%02d00-av-0.mp4", i / 2, i % 2 ? 30 : 0);
        // Hard links give every name the full file without copying its data. They work only within
        // one file system, which holds here because source and targets share the temporary
        // directory.
        link(QFile::encodeName(file).constData(), QFile::encodeName(dayFolders[i % 2] + "/" + name).constData());
    }
    for (int day = 1; day <= 31; ++day) {
        // Day 5 already has its 48 files. The other 30 days add 60, so a month listing covers 108
        // files in 62 folders.
        if (day == 5)
            continue;
        for (char l : {'D', 'E'}) {
            const QString folder = dir.filePath(QStringLiteral("%1/record/%2/202601%3").arg(QLatin1Char(l)).arg(kKey).arg(day, 2, 10, QLatin1Char('0')));
            link(QFile::encodeName(file).constData(), QFile::encodeName(folder + "/080000-av-0.mp4").constData());
        }
    }
    QStringList monthFolders;
    for (int day = 1; day <= 31; ++day)
        for (char l : {'D', 'E'})
            monthFolders << dir.filePath(QStringLiteral("%1/record/%2/202601%3").arg(QLatin1Char(l)).arg(kKey).arg(day, 2, 10, QLatin1Char('0')));

    // The scans are asked for by the serial "bench". The pointer is kept here because the results
    // are read back from this object after the timing.
    auto device = std::make_shared<PlayerDevice>();
    device->serialId = "bench";
    device->connInfo.address = kKey;
    device->localPlayback = 1;
    Global::instance()->addLocalDevice(device, false);
    DravikTask *task = Global::instance()->taskB;

    // Returns the mean milliseconds per call: 20 rounds taking 50000000 ns in all give 2.5.
    auto time = [rounds](const std::function<void()> &f) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < rounds; ++i)
            f();
        return double(t.nsecsElapsed()) / rounds / 1e6;
    };
    // The first scan is timed alone and has to come before the repeated ones, or its cost of
    // reading file lengths would no longer show separately.
    QElapsedTimer cold;
    cold.start();
    task->scanLocalDay("bench", "20260105");
    const double dayCold = double(cold.nsecsElapsed()) / 1e6;
    const double day = time([&] { task->scanLocalDay("bench", "20260105"); });
    const double dayPlain = time([&] { plainListing(dayFolders); });
    const double month = time([&] { task->scanLocalMonth("bench", "20260101"); });
    const double monthPlain = time([&] { plainListing(monthFolders); });
    std::printf("day scan (%lld records): %.2f ms, plain listing %.2f ms, ratio %.2fx\n",
                static_cast<long long>(device->dayRecords("20260105").size()), day, dayPlain, day / dayPlain);
    std::printf("first day scan (file lengths read): %.2f ms, ratio %.2fx\n", dayCold, dayCold / dayPlain);
    std::printf("month scan (%s): %.2f ms, plain listing %.2f ms, ratio %.2fx\n",
                qPrintable(device->configValue("202601")), month, monthPlain, month / monthPlain);
    Global::instance()->resetForTest();
    return 0;
}
