// The record-file container through the library's calls: the writer's files,
// read back by our reader and decoded, judged by FFmpeg's own demuxer; cut,
// damaged and foreign files; a writer process killed mid-file.
#include "recordfile.h"
#include "recordfragments.h"
#include "recordtestutil.h"

#include "failwrites.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <future>
#include <thread>

using namespace rectest;

namespace {

std::shared_ptr<const devsim::TestVideo> loop(bool hevc = false)
{
    return devsim::TestVideo::get(320, 180, hevc ? devsim::TestVideo::Codec::H265 : devsim::TestVideo::Codec::H264);
}

// Writes `seconds` of the loop into files of fileSeconds; returns the files.
QStringList writeStream(const QString &folder, const devsim::TestVideo &v, bool audio, int seconds, int fileSeconds,
                        Names &names, int firstFrame = 0)
{
    const QX_StreamHeader h = header(v, audio);
    const QByteArray dir = folder.toLocal8Bit();
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), fileSeconds,
                                               -1, 0, &Names::callback, &names);
    if (w <= 0)
        return {};
    const bool fed = feed(w, v, seconds, audio, 1000.0, firstFrame);
    if (QX_Loc_StopRecordStream(w) != QX_OK || !fed)
        return {};
    QStringList files;
    std::lock_guard<std::mutex> lock(names.mutex);
    for (const QString &n : names.given)
        files << folder + "/" + n + ".mp4";
    return files;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Offsets of the top-level boxes of type `type`.
QList<qint64> boxes(const QByteArray &file, const char *type)
{
    QList<qint64> out;
    qint64 pos = 0;
    while (pos + 8 <= file.size()) {
        const auto *p = reinterpret_cast<const uchar *>(file.constData() + pos);
        const qint64 size = qint64(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        if (size < 8)
            break;
        if (std::memcmp(p + 4, type, 4) == 0)
            out << pos;
        pos += size;
    }
    return out;
}

}  // namespace

class TestRecordFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesReadableFiles_data();
    void writesReadableFiles();
    void avcConfigFromParameterSets_data();
    void avcConfigFromParameterSets();
    void findsStartCodes_data();
    void findsStartCodes();
    void cutsFilesAtKeyFrames();
    void streamTimeJumpsEndTheFile_data();
    void streamTimeJumpsEndTheFile();
    void takenNamesAreNeverOverwritten_data();
    void takenNamesAreNeverOverwritten();
    void manyWritersAtOnce();
    void stuckNameCallbackHoldsOnlyItsStream();
    void dropsFramesBeforeTheFirstKeyFrame();
    void refusesBadHeaderOrFolder_data();
    void refusesBadHeaderOrFolder();
    void refusesUnsafeFileNames();
    void seeksAndSkipsToKeyFrames();
    void cutFilesReadToTheirLastWholeFragment();
    void failedWriteEndsTheFileCleanly_data();
    void failedWriteEndsTheFileCleanly();
    void damagedAndForeignFiles_data();
    void damagedAndForeignFiles();
    void killedWriterLeavesReadableFile();
    void cutFilesGetTheirEnd_data();
    void cutFilesGetTheirEnd();
    void fileBeingWrittenIsLeftAlone();

private:
    QTemporaryDir m_dir;
};

void TestRecordFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (qEnvironmentVariableIsSet("PAVOLEN_KEEP_TEST_FILES"))
        m_dir.setAutoRemove(false);
    QX_SetLogCallBack([](int32_t, const char *text) { qDebug("dravik: %s", text); }, 3);
    QVERIFY(loop());
    QVERIFY(loop(true));
}

void TestRecordFile::writesReadableFiles_data()
{
    QTest::addColumn<bool>("hevc");
    QTest::addColumn<bool>("audio");
    QTest::newRow("H.264 with G.711") << false << true;
    QTest::newRow("H.264 video only") << false << false;
    QTest::newRow("H.265 video only") << true << false;
    QTest::newRow("H.265 with G.711") << true << true;
}

void TestRecordFile::writesReadableFiles()
{
    QFETCH(bool, hevc);
    QFETCH(bool, audio);
    const auto v = loop(hevc);
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    Names names;
    const QStringList files = writeStream(folder, *v, audio, 10, 600, names);
    QCOMPARE(files.size(), 1);
    QVERIFY(QFile::exists(files[0]));

    const ReadResult r = readAll(files[0], v->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QCOMPARE(QByteArray(r.videoBlock.codec), QByteArray(hevc ? "H265" : "H264"));
    QCOMPARE(r.videoBlock.width, 320);
    QCOMPARE(r.videoBlock.height, 180);
    QCOMPARE(r.videoBlock.frameRate, 25);
    QCOMPARE(r.videoBlock.keyFrameInterval, 25);
    QVERIFY(r.videoBlock.extraDataLength > 0);
    QCOMPARE(QByteArray(r.audioBlock.codec), QByteArray(audio ? "G711A" : ""));
    if (audio) {
        QCOMPARE(r.audioBlock.sampleRate, 8000);
        QCOMPARE(r.audioBlock.channels, 1);
        QCOMPARE(r.audioBlock.samplesPerFrame, 320);
    }
    QCOMPARE(r.video, 250);
    QCOMPARE(r.audio, audio ? 250 : 0);
    QCOMPARE(r.keys, 10);
    QVERIFY(r.firstIsKey);
    QCOMPARE(r.firstMs, qint64(0));
    QCOMPARE(r.lastVideoMs, qint64(9960));
    QVERIFY(r.timesRise);
    QCOMPARE(r.decoded, 250);
    QVERIFY(r.counterMatches);

    const QByteArray path = files[0].toLocal8Bit();
    QCOMPARE(QX_Loc_GetRecordTimeFromFile(path.constData()), 10);

    const Probe p = probe(files[0]);
    QVERIFY(p.opened);
    QCOMPARE(p.video, hevc ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
    QCOMPARE(p.audio, audio ? AV_CODEC_ID_PCM_ALAW : AV_CODEC_ID_NONE);
    QCOMPARE(p.width, 320);
    QCOMPARE(p.height, 180);
    QCOMPARE(p.videoPackets, 250);
    QVERIFY2(qAbs(p.seconds - 10.0) <= 0.05, qPrintable(QString::number(p.seconds)));
    QCOMPARE(p.errors, 0);
    // The header tells the length: what ffprobe and GStreamer show.
    QVERIFY2(qAbs(p.formatSeconds - p.seconds) <= 0.1, qPrintable(QString::number(p.formatSeconds)));
    const double gst = gstSeconds(files[0]);
    QVERIFY2(gst != -2, "gst-discoverer-1.0 is missing (scripts/setup installs it)");
    QVERIFY2(qAbs(gst - p.seconds) <= 0.1, qPrintable(QString::number(gst)));

    // ffprobe itself, where it is installed.
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (!ffprobe.isEmpty()) {
        QProcess proc;
        proc.start(ffprobe, {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", files[0]});
        QVERIFY(proc.waitForFinished(60000));
        QCOMPARE(proc.exitCode(), 0);
        QVERIFY(proc.readAllStandardOutput().contains(hevc ? "hevc" : "h264"));
    }
}

void TestRecordFile::avcConfigFromParameterSets_data()
{
    QTest::addColumn<QByteArray>("sets");
    QTest::addColumn<QByteArray>("config");
    const QByteArray pps = QByteArray::fromHex("0000000168ce3c80");
    // Baseline: no chroma fields.
    QTest::newRow("baseline") << QByteArray::fromHex("0000000167428028da") + pps
                              << QByteArray::fromHex("01428028ffe10005" "67428028da" "01" "0004" "68ce3c80");
    // High, 4:2:0, 8 bits (ue 0, 1, 0, 0); a 3-byte start code before the PPS.
    QTest::newRow("high") << QByteArray::fromHex("000000016764001fac80") + pps.mid(1)
                          << QByteArray::fromHex("0164001fffe10006" "6764001fac80" "01" "0004" "68ce3c80" "fdf8f800");
    // High 4:2:2 10 bits (ue 0, 2, 2, 2).
    QTest::newRow("high 4:2:2") << QByteArray::fromHex("00000001676e001fb6c0") + pps
                                << QByteArray::fromHex("016e001fffe10006" "676e001fb6c0" "01" "0004" "68ce3c80"
                                                       "fefafa00");
    // Main: the fields are absent.
    QTest::newRow("main") << QByteArray::fromHex("00000001674d401fda") + pps
                          << QByteArray::fromHex("014d401fffe10005" "674d401fda" "01" "0004" "68ce3c80");
    QTest::newRow("no PPS") << QByteArray::fromHex("0000000167428028da") << QByteArray();
    QTest::newRow("SPS cut short") << QByteArray::fromHex("00000001676400") + pps << QByteArray();
}

// The avcC the writer puts in front of length-prefixed samples, with the
// high profiles' chroma format and bit depths read from the SPS.
void TestRecordFile::avcConfigFromParameterSets()
{
    QFETCH(QByteArray, sets);
    QFETCH(QByteArray, config);
    const std::vector<uint8_t> in(sets.begin(), sets.end());
    const std::vector<uint8_t> out = dravik::recordfile::avcConfig(in);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out.data()), int(out.size())).toHex(), config.toHex());
}

void TestRecordFile::findsStartCodes_data()
{
    QTest::addColumn<int>("size");
    for (int size : {2, 3, 16, 17, 18, 19, 34, 35, 50, 100})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// The start-code scan tests many positions at once: a start code at every
// place (across those blocks and at the very end), amid 0 and 1 bytes that
// form none, is found from every starting point at or before it.
void TestRecordFile::findsStartCodes()
{
    QFETCH(int, size);
    const uint8_t noise[] = {0, 1, 0, 2, 1, 0, 0, 3, 1, 1, 0, 5};
    for (int at = 0; at + 3 <= size; ++at) {
        std::vector<uint8_t> data(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i)
            data[size_t(i)] = noise[i % int(sizeof noise)];
        data[size_t(at)] = 0;
        data[size_t(at + 1)] = 0;
        data[size_t(at + 2)] = 1;
        if (at > 0)
            data[size_t(at - 1)] = 7;  // not a 4-byte code, and no 00 00 00 01 elsewhere
        for (int from = 0; from <= size; ++from) {
            const size_t want = from <= at ? size_t(at) : size_t(size);
            QCOMPARE(dravik::recordfile::findStartCode(data.data(), data.size(), size_t(from)), want);
        }
    }
}

void TestRecordFile::cutsFilesAtKeyFrames()
{
    // 150 s of stream into 60-s files: 60, 60 and 30 s, each named through
    // the callback and opening on a key frame.
    const auto v = loop();
    const QString folder = m_dir.filePath("cut");
    QVERIFY(QDir().mkpath(folder));
    Names names;
    const QStringList files = writeStream(folder, *v, true, 150, 60, names);
    QCOMPARE(names.given, QStringList({"f0", "f1", "f2"}));
    const QList<int> seconds{60, 60, 30};
    for (int i = 0; i < files.size(); ++i) {
        const ReadResult r = readAll(files[i]);
        QVERIFY2(r.firstIsKey, qPrintable(files[i]));
        QCOMPARE(r.firstMs, qint64(0));
        const QByteArray path = files[i].toLocal8Bit();
        QVERIFY(qAbs(QX_Loc_GetRecordTimeFromFile(path.constData()) - seconds[i]) <= 1);
        const Probe p = probe(files[i]);
        QVERIFY(p.opened);
        QVERIFY2(qAbs(p.seconds - seconds[i]) <= 1.0, qPrintable(QString::number(p.seconds)));

        // The length comes from the fragment headers, never the media data.
        uint64_t bytes = 0;
        QVERIFY(dravik::recordfile::durationMs(files[i].toStdString(), &bytes) > 0);
        QVERIFY2(bytes * 100 <= uint64_t(QFileInfo(files[i]).size()),
                 qPrintable(QString("%1 of %2 bytes read").arg(bytes).arg(QFileInfo(files[i]).size())));
    }
}

void TestRecordFile::streamTimeJumpsEndTheFile_data()
{
    QTest::addColumn<double>("secondStartMs");
    // The first part runs from 1 s to 6 s of stream time.
    QTest::newRow("stream opened again") << 0.0;
    QTest::newRow("clock set back a little") << 5500.0;
    QTest::newRow("clock set ahead") << 3600000.0;
    QTest::newRow("outage of ten seconds") << 16000.0;
}

void TestRecordFile::streamTimeJumpsEndTheFile()
{
    // Five seconds of stream, a jump of its time, five more, into files of
    // half a minute: the jump ends the file, its key frame opens the next,
    // and both keep the stream's frame spacing with rising times.
    QFETCH(double, secondStartMs);
    const auto v = loop();
    const QString folder = m_dir.filePath(QStringLiteral("jump-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    Names names;
    const QX_StreamHeader h = header(*v, true);
    const QByteArray dir = folder.toLocal8Bit();
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 30, -1, 0,
                                               &Names::callback, &names);
    QVERIFY(w > 0);
    QVERIFY(feed(w, *v, 5, true, 1000.0));
    QVERIFY(feed(w, *v, 5, true, secondStartMs, 5 * v->fps()));
    QCOMPARE(QX_Loc_StopRecordStream(w), QX_OK);

    QCOMPARE(names.given, QStringList({"f0", "f1"}));
    const QList<int> frames{5 * v->fps(), 5 * v->fps()};
    const int gapMs = 1000 / v->fps();
    for (int i = 0; i < names.given.size(); ++i) {
        const QString file = folder + "/" + names.given[i] + ".mp4";
        const Probe p = probe(file);
        QVERIFY2(p.opened && p.errors == 0, qPrintable(file));
        QCOMPARE(p.videoPackets, frames[i]);
        QVERIFY2(p.timesRise, qPrintable(file));
        QCOMPARE(p.longestVideoStepMs, qint64(gapMs));
        QVERIFY2(qAbs(p.seconds - 5.0) < 0.1, qPrintable(QString::number(p.seconds)));
        const ReadResult r = readAll(file, v->frameCount());
        QVERIFY(r.firstIsKey && r.timesRise && r.counterMatches);
        QCOMPARE(r.lastVideoMs, qint64((frames[i] - 1) * gapMs));
    }
}

void TestRecordFile::takenNamesAreNeverOverwritten_data()
{
    QTest::addColumn<bool>("hevc");
    QTest::newRow("H.264") << false;
    QTest::newRow("H.265") << true;
}

void TestRecordFile::takenNamesAreNeverOverwritten()
{
    // Three recordings named alike, as when a recording starts again within
    // the second its last file began or after the clock went back: each
    // keeps its own file, the first under the given name.
    QFETCH(bool, hevc);
    const auto v = loop(hevc);
    const QString folder = m_dir.filePath(QStringLiteral("taken-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QX_StreamHeader h = header(*v, false);
    const QByteArray dir = folder.toLocal8Bit();
    auto sameName = [](int64_t, char *buffer, int32_t size, void *) {
        qstrncpy(buffer, "120000-vv-0", uint(size));
        return 0;
    };
    const QList<int> seconds{10, 1, 2};
    for (int s : seconds) {
        const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 600, -1, 0,
                                                   sameName, nullptr);
        QVERIFY(w > 0);
        QVERIFY(feed(w, *v, s, false));
        QCOMPARE(QX_Loc_StopRecordStream(w), QX_OK);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             QStringList({"120000-vv-0-1.mp4", "120000-vv-0-2.mp4", "120000-vv-0.mp4"}));
    const QStringList files{folder + "/120000-vv-0.mp4", folder + "/120000-vv-0-1.mp4", folder + "/120000-vv-0-2.mp4"};
    for (int i = 0; i < files.size(); ++i) {
        const ReadResult r = readAll(files[i]);
        QCOMPARE(r.end, QX_ERR_END_OF_FILE);
        QCOMPARE(r.video, seconds[i] * v->fps());
        QVERIFY(probe(files[i]).opened);
    }
}

void TestRecordFile::manyWritersAtOnce()
{
    // More writers than writing threads, fed by three threads at once and
    // stopped while others still write: every stream's files hold all its
    // frames, in order, cut where its own stream says.
    const auto v = loop();
    constexpr int kWriters = 12, kFeeders = 3, kSeconds = 25;
    const QX_StreamHeader h = header(*v, true);
    std::vector<std::unique_ptr<Names>> names;
    std::vector<int64_t> writers;
    for (int i = 0; i < kWriters; ++i) {
        const QString folder = m_dir.filePath(QString("many/w%1").arg(i));
        QVERIFY(QDir().mkpath(folder));
        names.push_back(std::make_unique<Names>());
        const QByteArray dir = folder.toLocal8Bit();
        writers.push_back(QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 10, -1, 0,
                                                   &Names::callback, names.back().get()));
        QVERIFY(writers.back() > 0);
    }
    std::vector<std::thread> feeders;
    std::atomic<int> refused{0};
    for (int f = 0; f < kFeeders; ++f) {
        feeders.emplace_back([&, f] {
            // Frame by frame across this feeder's writers, as a recording
            // thread serves its cameras; each stops as soon as it is fed.
            const auto &packets = v->packets();
            const auto tone = devsim::TestAudio::get(40);
            for (int i = 0; i < kSeconds * v->fps(); ++i) {
                const auto &p = packets[size_t(i) % packets.size()];
                const auto &a = tone->packets()[size_t(i) % tone->packets().size()];
                const double t = 1000.0 + i * 40.0;
                for (int w = f; w < kWriters; w += kFeeders) {
                    if (QX_Loc_InputRecordStream(writers[size_t(w)], p.data.data(), int32_t(p.data.size()), 1,
                                                 p.key ? 1 : 0, t) != QX_OK ||
                        QX_Loc_InputRecordStream(writers[size_t(w)], a.data(), int32_t(a.size()), 0, 0, t) != QX_OK)
                        ++refused;
                }
            }
            for (int w = f; w < kWriters; w += kFeeders)
                QX_Loc_StopRecordStream(writers[size_t(w)]);
        });
    }
    for (std::thread &t : feeders)
        t.join();
    QCOMPARE(refused.load(), 0);
    for (int i = 0; i < kWriters; ++i) {
        QCOMPARE(names[size_t(i)]->given, QStringList({"f0", "f1", "f2"}));
        int video = 0, audio = 0;
        for (const QString &n : names[size_t(i)]->given) {
            const ReadResult r = readAll(m_dir.filePath(QString("many/w%1/%2.mp4").arg(i).arg(n)), v->frameCount());
            QVERIFY2(r.end == QX_ERR_END_OF_FILE && r.firstIsKey && r.timesRise && r.counterMatches,
                     qPrintable(QString("writer %1, file %2").arg(i).arg(n)));
            QCOMPARE(r.decoded, r.video);
            video += r.video;
            audio += r.audio;
        }
        QCOMPARE(video, kSeconds * v->fps());
        QCOMPARE(audio, kSeconds * v->fps());
    }
}

void TestRecordFile::stuckNameCallbackHoldsOnlyItsStream()
{
    // A name callback that does not return (a lock held elsewhere, a slow
    // disk) holds back its own stream, not the others.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false, open = false;
        static int callback(int64_t, char *buffer, int32_t size, void *user)
        {
            auto *g = static_cast<Gate *>(user);
            std::unique_lock<std::mutex> lock(g->mutex);
            g->entered = true;
            g->changed.notify_all();
            g->changed.wait(lock, [g] { return g->open; });
            qstrncpy(buffer, "late", uint(size));
            return 0;
        }
        void release()
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
            changed.notify_all();
        }
    } gate;
    const auto v = loop();
    const QString folder = m_dir.filePath("stuck");
    QVERIFY(QDir().mkpath(folder));
    const QX_StreamHeader h = header(*v, false);
    const QByteArray dir = folder.toLocal8Bit();
    const int64_t stuck = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 60, -1, 0,
                                                   &Gate::callback, &gate);
    QVERIFY(stuck > 0);
    QVERIFY(feed(stuck, *v, 2, false));
    {
        std::unique_lock<std::mutex> lock(gate.mutex);
        QVERIFY(gate.changed.wait_for(lock, std::chrono::seconds(30), [&gate] { return gate.entered; }));
    }
    Names names;
    auto other = std::async(std::launch::async, [&] { return writeStream(folder, *v, false, 3, 60, names); });
    const bool otherDone = other.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    gate.release();
    QVERIFY2(otherDone, "a stream waited for another stream's name");
    const QStringList files = other.get();
    QCOMPARE(files.size(), 1);
    QCOMPARE(readAll(files[0]).video, 3 * v->fps());
    QCOMPARE(QX_Loc_StopRecordStream(stuck), QX_OK);
    QCOMPARE(readAll(folder + "/late.mp4").video, 2 * v->fps());
}

void TestRecordFile::dropsFramesBeforeTheFirstKeyFrame()
{
    // The stream joins mid-group: the file starts at the next key frame.
    const auto v = loop();
    const QString folder = m_dir.filePath("late");
    QVERIFY(QDir().mkpath(folder));
    Names names;
    const QStringList files = writeStream(folder, *v, false, 4, 600, names, 10);
    QCOMPARE(files.size(), 1);
    const ReadResult r = readAll(files[0], v->frameCount());
    QVERIFY(r.firstIsKey);
    QCOMPARE(r.video, 100 - 15);
    QVERIFY(r.counterMatches);
}

void TestRecordFile::refusesBadHeaderOrFolder_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<int>("hasVideo");
    QTest::addColumn<QString>("folder");
    QTest::newRow("good") << QByteArray("H264") << 1 << QString("ok");
    QTest::newRow("no video") << QByteArray("H264") << 0 << QString("ok");
    QTest::newRow("other codec") << QByteArray("MJPEG") << 1 << QString("ok");
    QTest::newRow("missing folder") << QByteArray("H264") << 1 << QString("missing/deeper");
    QTest::newRow("a file as folder") << QByteArray("H264") << 1 << QString("plainfile");
}

void TestRecordFile::refusesBadHeaderOrFolder()
{
    QFETCH(QByteArray, codec);
    QFETCH(int, hasVideo);
    QFETCH(QString, folder);
    QVERIFY(QDir().mkpath(m_dir.filePath("ok")));
    QVERIFY(writeFile(m_dir.filePath("plainfile"), "x"));
    QX_StreamHeader h = header(*loop(), false);
    h.hasVideo = int16_t(hasVideo);
    std::memset(h.video.codec, 0, sizeof h.video.codec);
    qstrncpy(h.video.codec, codec.constData(), sizeof h.video.codec);
    const QByteArray dir = m_dir.filePath(folder).toLocal8Bit();
    Names names;
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 60, -1, 0,
                                               &Names::callback, &names);
    const bool good = QByteArray(QTest::currentDataTag()) == "good";
    QCOMPARE(w > 0, good);
    if (w > 0)
        QCOMPARE(QX_Loc_StopRecordStream(w), QX_OK);
    QCOMPARE(QX_Loc_StartRecordStream(nullptr, dir.constData(), 60, -1, 0, &Names::callback, &names), int64_t(0));
    QCOMPARE(QX_Loc_InputRecordStream(w > 0 ? w : 12345, reinterpret_cast<const uint8_t *>("x"), 1, 1, 1, 0),
             QX_ERR_INVALID_HANDLE);
}

void TestRecordFile::refusesUnsafeFileNames()
{
    // A name from the callback never leaves the folder.
    const auto v = loop();
    const QString folder = m_dir.filePath("unsafe/inner");
    QVERIFY(QDir().mkpath(folder));
    const QX_StreamHeader h = header(*v, false);
    const QByteArray dir = folder.toLocal8Bit();
    auto escape = [](int64_t, char *buffer, int32_t size, void *) {
        qstrncpy(buffer, "../escaped", uint(size));
        return 0;
    };
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 60, -1, 0,
                                               escape, nullptr);
    QVERIFY(w > 0);
    QVERIFY(feed(w, *v, 2, false));
    QCOMPARE(QX_Loc_StopRecordStream(w), QX_OK);
    QVERIFY(!QFile::exists(m_dir.filePath("unsafe/escaped.mp4")));
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

void TestRecordFile::seeksAndSkipsToKeyFrames()
{
    const auto v = loop();
    const QString folder = m_dir.filePath("seek");
    QVERIFY(QDir().mkpath(folder));
    Names names;
    const QStringList files = writeStream(folder, *v, true, 20, 600, names);
    QCOMPARE(files.size(), 1);
    const QByteArray path = files[0].toLocal8Bit();
    const int64_t h = QX_Loc_OpenRecordFile(path.constData(), nullptr, nullptr);
    QVERIFY(h > 0);
    int32_t isVideo = 0, length = 0, key = 0;
    const uint8_t *data = nullptr;
    int64_t ts = 0, gap = 0;

    // Seconds -> the key frame at or before; key frames come every second.
    for (int64_t second : {5, 0, 19, 12}) {
        QCOMPARE(QX_Loc_SeekRecordFile(h, second), QX_OK);
        QCOMPARE(QX_Loc_ReadRecordFrame(h, &isVideo, &data, &length, &ts, &gap, &key), QX_OK);
        QCOMPARE(isVideo, 1);
        QCOMPARE(key, 1);
        QCOMPARE(ts, second * 1000);
        QCOMPARE(gap, qint64(40));
    }
    // Beyond the end: the last key frame.
    QCOMPARE(QX_Loc_SeekRecordFile(h, 3600), QX_OK);
    QCOMPARE(QX_Loc_ReadRecordFrame(h, &isVideo, &data, &length, &ts, &gap, &key), QX_OK);
    QCOMPARE(ts, qint64(19000));
    QCOMPARE(QX_Loc_SeekRecordFile(h, -1), QX_ERR_INVALID_ARG);

    // Skip: from mid-group to the next key frame.
    QCOMPARE(QX_Loc_SeekRecordFile(h, 3), QX_OK);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(QX_Loc_ReadRecordFrame(h, &isVideo, &data, &length, &ts, &gap, &key), QX_OK);
    QCOMPARE(QX_Loc_SkipToKeyFrame(h), QX_OK);
    QCOMPARE(QX_Loc_ReadRecordFrame(h, &isVideo, &data, &length, &ts, &gap, &key), QX_OK);
    QCOMPARE(key, 1);
    QCOMPARE(ts, qint64(4000));

    QCOMPARE(QX_Loc_CloseRecordFile(h), QX_OK);
    QCOMPARE(QX_Loc_ReadRecordFrame(h, &isVideo, &data, &length, &ts, &gap, &key), QX_ERR_INVALID_HANDLE);
    QCOMPARE(QX_Loc_CloseRecordFile(h), QX_ERR_INVALID_HANDLE);
}

void TestRecordFile::cutFilesReadToTheirLastWholeFragment()
{
    // A file cut anywhere (a crash, a full disk) reads to the last fragment
    // that is whole, in our reader and in FFmpeg's.
    const auto v = loop();
    const QString folder = m_dir.filePath("whole");
    QVERIFY(QDir().mkpath(folder));
    Names names;
    const QStringList files = writeStream(folder, *v, true, 6, 600, names);
    QCOMPARE(files.size(), 1);
    const QByteArray full = readFile(files[0]);
    const QList<qint64> moofs = boxes(full, "moof");
    QCOMPARE(moofs.size(), 6);

    // FFmpeg's reader gives up on a file whose last fragment header is cut
    // (only a full disk leaves one: each fragment leaves in one write from
    // a fresh buffer), so it judges the other cuts only.
    struct Cut {
        qint64 at;
        int wholeSeconds;
        bool ffmpegToo;
    };
    const QList<Cut> cuts{
        {moofs[3], 3, true},             // at a fragment's start
        {moofs[3] + 20, 3, false},       // inside a fragment header
        {moofs[4] - 1, 3, true},         // one byte short of the fourth fragment's end
        {moofs[4], 4, true},
        {moofs[1] + 2000, 1, true},      // inside the second fragment's data
        {moofs[0], 0, false},            // the file header only
    };
    for (const Cut &cut : cuts) {
        const QString path = folder + QString("/cut-%1.mp4").arg(cut.at);
        QVERIFY(writeFile(path, full.left(int(cut.at))));
        const ReadResult r = readAll(path, v->frameCount());
        QCOMPARE(r.end, QX_ERR_END_OF_FILE);
        QCOMPARE(r.video, cut.wholeSeconds * 25);
        QVERIFY(r.counterMatches);
        const QByteArray p = path.toLocal8Bit();
        QCOMPARE(QX_Loc_GetRecordTimeFromFile(p.constData()), cut.wholeSeconds);
        if (cut.ffmpegToo) {
            const Probe pr = probe(path);
            QVERIFY2(pr.opened, qPrintable(QString::number(cut.at - moofs[0])));
            QVERIFY(pr.videoPackets >= cut.wholeSeconds * 25);
        }
    }
}

void TestRecordFile::failedWriteEndsTheFileCleanly_data()
{
    QTest::addColumn<bool>("hevc");
    QTest::addColumn<int>("roomKiB"); // the largest file the disk takes
    QTest::addColumn<bool>("fileLeft");
    QTest::newRow("H.264, room for a few seconds") << false << 160 << true;
    QTest::newRow("H.264, room for the header only") << false << 3 << false;
    QTest::newRow("H.265, room for a few seconds") << true << 160 << true;
    QTest::newRow("H.265, room for the header only") << true << 3 << false;
}

void TestRecordFile::failedWriteEndsTheFileCleanly()
{
    // A disk that stops taking bytes (here the file-size limit, which fails
    // a write as a full disk does): the file is cut back to its last whole
    // fragment and reads without an error, a file without a frame is
    // removed, no further file is opened, and the stream says it failed.
    QFETCH(bool, hevc);
    QFETCH(int, roomKiB);
    QFETCH(bool, fileLeft);
    const auto v = loop(hevc);
    const QString folder = m_dir.filePath(QStringLiteral("full-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    Names names;
    const QX_StreamHeader h = header(*v, !hevc);
    const QByteArray dir = folder.toLocal8Bit();
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 600, -1, 0,
                                               &Names::callback, &names);
    QVERIFY(w > 0);

    FileSizeLimit limit(size_t(roomKiB) * 1024);
    QVERIFY(limit.ok());
    const auto &packets = v->packets();
    int frame = 0;
    const auto input = [&] {
        const auto &p = packets[size_t(frame % int(packets.size()))];
        const double t = 1000.0 + frame++ * 1000.0 / v->fps();
        return QX_Loc_InputRecordStream(w, p.data.data(), int32_t(p.data.size()), 1, p.key ? 1 : 0, t);
    };
    // The writer runs behind the feeding: the failure shows a little later.
    int rc = QX_OK;
    while (frame < 120 * v->fps() && (rc = input()) != QX_ERR_WRITE_FAILED) {
    }
    QTRY_VERIFY_WITH_TIMEOUT(rc == QX_ERR_WRITE_FAILED || (rc = input()) == QX_ERR_WRITE_FAILED, 20000);
    limit.lift();
    QCOMPARE(rc, QX_ERR_WRITE_FAILED);
    QCOMPARE(QX_Loc_StopRecordStream(w), QX_OK);

    QCOMPARE(names.given, QStringList{"f0"});
    const QStringList left = QDir(folder).entryList(QDir::Files);
    if (!fileLeft) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        return;
    }
    QCOMPARE(left, QStringList{"f0.mp4"});
    const QString file = folder + "/f0.mp4";
    QVERIFY(QFileInfo(file).size() <= qint64(roomKiB) * 1024);
    const Probe p = probe(file);
    QVERIFY2(p.opened && p.errors == 0 && p.timesRise,
             qPrintable(QString("%1: opened %2, %3 errors, times rise %4").arg(file).arg(p.opened).arg(p.errors).arg(p.timesRise)));
    QVERIFY(p.videoPackets >= v->fps());
    const ReadResult r = readAll(file, v->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    QCOMPARE(r.video, p.videoPackets);
    QVERIFY(r.counterMatches);
}

void TestRecordFile::damagedAndForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("text named .mp4") << QByteArray("just some notes\nnot a video\n") << false;
    QTest::newRow("box larger than the file") << QByteArray("\x00\x00\x10\x00" "ftypisom", 12) << false;
    QTest::newRow("box size below its header") << QByteArray("\x00\x00\x00\x04" "ftypisom", 12) << false;
    QTest::newRow("ftyp without a movie") << QByteArray("\x00\x00\x00\x10" "ftypisom\x00\x00\x02\x00", 16) << false;
}

void TestRecordFile::damagedAndForeignFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    const QString path = m_dir.filePath(QString("bad-%1.mp4").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    const QByteArray p = path.toLocal8Bit();
    QCOMPARE(QX_Loc_OpenRecordFile(p.constData(), nullptr, nullptr) > 0, opens);
    QVERIFY(QX_Loc_GetRecordTimeFromFile(p.constData()) < 0);
    QCOMPARE(QX_Loc_GetRecordTimeFromFile(nullptr), QX_ERR_INVALID_ARG);
    QCOMPARE(QX_Loc_OpenRecordFile(nullptr, nullptr, nullptr), int64_t(0));
}

void TestRecordFile::killedWriterLeavesReadableFile()
{
    // A writer process killed with SIGKILL while a file is open: the file
    // reads to its last whole fragment, here and in FFmpeg's reader.
    const QString folder = m_dir.filePath("killed");
    QVERIFY(QDir().mkpath(folder));
    QProcess child;
    child.start(QStringLiteral(RECORD_KILL_CHILD), {folder, "7"});
    QVERIFY(child.waitForStarted(60000));
    QByteArray out;
    while (!out.contains('\n')) {
        QVERIFY2(child.waitForReadyRead(120000), "the writer never reported");
        out += child.readAllStandardOutput();
    }
    QVERIFY2(out.startsWith("written"), out.constData());
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QString file = folder + "/f0.mp4";
    const ReadResult r = readAll(file, loop()->frameCount());
    QCOMPARE(r.end, QX_ERR_END_OF_FILE);
    // Seven seconds fed: the seventh fragment was still open.
    QCOMPARE(r.video, 6 * 25);
    QVERIFY(r.firstIsKey);
    QVERIFY(r.counterMatches);
    const QByteArray p = file.toLocal8Bit();
    QCOMPARE(QX_Loc_GetRecordTimeFromFile(p.constData()), 6);
    const Probe pr = probe(file);
    QVERIFY(pr.opened);
    QCOMPARE(pr.video, AV_CODEC_ID_H264);
    QCOMPARE(pr.videoPackets, 6 * 25);
}

// Starts the kill child writing `seconds` into `folder`, waits until all but
// its open fragment are on the disk and kills it with SIGKILL.
static bool killWriterAfter(const QString &folder, int seconds)
{
    QProcess child;
    child.start(QStringLiteral(RECORD_KILL_CHILD), {folder, QString::number(seconds)});
    if (!child.waitForStarted(60000))
        return false;
    QByteArray out;
    while (!out.contains('\n')) {
        if (!child.waitForReadyRead(120000))
            return false;
        out += child.readAllStandardOutput();
    }
    ::kill(pid_t(child.processId()), SIGKILL);
    return out.startsWith("written") && child.waitForFinished(60000) && child.exitStatus() == QProcess::CrashExit;
}

void TestRecordFile::cutFilesGetTheirEnd_data()
{
    QTest::addColumn<QString>("cut");
    QTest::addColumn<int>("firstRepair"); // what the first mending answers
    // The writer killed mid-file: no end, no length in the header.
    QTest::newRow("killed") << "kill" << 1;
    // A full disk: the failed fragment is cut off and the few bytes of the
    // end still fit, so the file is whole at once.
    QTest::newRow("full disk") << "full" << QX_OK;
    // Writes failing under the folder (a failing disk): the end cannot be
    // written, nor can a mended copy while the disk fails; once it works
    // again the file is mended.
    QTest::newRow("failed writes") << "eio" << QX_ERR_WRITE_FAILED;
    // A file cut inside a fragment, as a crash of the machine leaves one.
    QTest::newRow("cut inside a fragment") << "truncate" << 1;
}

void TestRecordFile::cutFilesGetTheirEnd()
{
    // A file whose writing was cut gets the end and the length in its
    // header that a closed file has: the readers that trust the header
    // (GStreamer, a player's seek bar) and FFmpeg show the frames' span,
    // every frame stays, and nothing is written while a writer holds it.
    QFETCH(QString, cut);
    QFETCH(int, firstRepair);
    const auto v = loop();
    const QString folder = m_dir.filePath("cut-" + cut);
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/f0.mp4";
    if (cut == "kill") {
        QVERIFY(killWriterAfter(folder, 7));
    } else if (cut == "truncate") {
        Names names;
        QCOMPARE(writeStream(folder, *v, true, 6, 600, names), QStringList{file});
        const QByteArray full = readFile(file);
        QVERIFY(writeFile(file, full.left(int(boxes(full, "moof")[4] + 3000))));
    } else {
        const QX_StreamHeader h = header(*v, true);
        Names names;
        const QByteArray dir = folder.toLocal8Bit();
        const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 600, -1,
                                                   0, &Names::callback, &names);
        QVERIFY(w > 0);
        // Two whole fragments on the disk, the third open: the writer waits
        // for the next key frame.
        QVERIFY(feed(w, *v, 3, true));
        QTRY_COMPARE_WITH_TIMEOUT(QX_Loc_GetRecordTimeFromFile(qPrintable(file)), 2, 20000);
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<FailWrites> failing;
        if (cut == "full")
            limit = std::make_unique<FileSizeLimit>(size_t(QFileInfo(file).size()) + 1000);
        else
            failing = std::make_unique<FailWrites>(qPrintable(folder + "/"));
        int rc = QX_OK;
        for (int second = 3; second < 120 && rc == QX_OK; ++second)
            rc = feed(w, *v, 1, true, 1000.0 + second * 1000.0, second * 25) ? QX_OK : QX_ERR_WRITE_FAILED;
        QTRY_COMPARE_WITH_TIMEOUT(QX_Loc_InputRecordStream(w, v->packets()[1].data.data(),
                                                           int32_t(v->packets()[1].data.size()), 1, 0, 200000.0),
                                  QX_ERR_WRITE_FAILED, 20000);
        QCOMPARE(QX_Loc_StopRecordStream(w), QX_OK);
        limit.reset();
        if (cut == "eio") {
            // The copy cannot be written either: the file stays as it was.
            const QByteArray before = readFile(file);
            QCOMPARE(QX_Loc_RepairRecordFile(qPrintable(file)), QX_ERR_WRITE_FAILED);
            QCOMPARE(readFile(file), before);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"f0.mp4"});
            QVERIFY(failwrites_count() > 0);
            failing.reset();
            firstRepair = 1;
        }
    }
    const ReadResult before = readAll(file, v->frameCount());
    QVERIFY(before.video >= 2 * 25);
    const QDateTime modified = QFileInfo(file).lastModified();

    QCOMPARE(QX_Loc_RepairRecordFile(qPrintable(file)), firstRepair);
    QCOMPARE(QX_Loc_RepairRecordFile(qPrintable(file)), QX_OK);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"f0.mp4"});
    QCOMPARE(QFileInfo(file).lastModified(), modified);
    const ReadResult after = readAll(file, v->frameCount());
    QCOMPARE(after.end, QX_ERR_END_OF_FILE);
    QCOMPARE(after.video, before.video);
    QCOMPARE(after.audio, before.audio);
    QVERIFY(after.counterMatches);
    const Probe p = probe(file);
    QVERIFY(p.opened);
    QCOMPARE(p.errors, 0);
    QCOMPARE(p.videoPackets, before.video);
    QVERIFY2(qAbs(p.seconds - (before.lastVideoMs + 40) / 1000.0) <= 0.05, qPrintable(QString::number(p.seconds)));
    QVERIFY2(qAbs(p.formatSeconds - p.seconds) <= 0.1, qPrintable(QString::number(p.formatSeconds)));
    const double gst = gstSeconds(file);
    QVERIFY2(gst != -2, "gst-discoverer-1.0 is missing (scripts/setup installs it)");
    QVERIFY2(qAbs(gst - p.seconds) <= 0.1, qPrintable(QString("%1 against %2").arg(gst).arg(p.seconds)));
}

void TestRecordFile::fileBeingWrittenIsLeftAlone()
{
    // A file a writer holds (in this process or another) is never mended
    // under it; once closed it is whole.
    const auto v = loop();
    const QString folder = m_dir.filePath("open");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/f0.mp4";
    const QX_StreamHeader h = header(*v, false);
    Names names;
    const QByteArray dir = folder.toLocal8Bit();
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), dir.constData(), 600, -1, 0,
                                               &Names::callback, &names);
    QVERIFY(w > 0);
    QVERIFY(feed(w, *v, 3, false));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 20000, 20000);
    const QByteArray written = readFile(file);
    QCOMPARE(QX_Loc_RepairRecordFile(qPrintable(file)), QX_ERR_BUSY);
    QCOMPARE(readFile(file), written);
    QCOMPARE(QX_Loc_StopRecordStream(w), QX_OK);
    QCOMPARE(QX_Loc_RepairRecordFile(qPrintable(file)), QX_OK);
    QCOMPARE(QX_Loc_RepairRecordFile(qPrintable(folder + "/none.mp4")), QX_ERR_BAD_FILE);
    QCOMPARE(QX_Loc_RepairRecordFile(nullptr), QX_ERR_INVALID_ARG);
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
