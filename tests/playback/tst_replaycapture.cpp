// What the playback windows save: the snapshot and manual-record paths of
// each kind of device, and a pane's frame written as a picture (or raw),
// judged by the frame counter the test video paints into the picture.

#include "global.h"
#include "playbackpaths.h"
#include "replaycapture.h"

#include "../devicelayer/layertestutil.h"

#include "testvideo.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

const QDateTime kNow(QDate(2026, 3, 7), QTime(9, 5, 30));

// A device of `type` as the registry makes it; a channel gets a parent.
PlayerDevicePtr makeDevice(int type, bool dualLens, int channel, const QByteArray &address, const QString &name)
{
    const PlayerDevicePtr d = device(QStringLiteral("SER1"), type, dualLens ? 1 : 0);
    d->connInfo.address = address;
    d->name = name;
    if (channel >= 0) {
        const PlayerDevicePtr c = device(PlayerDevice::channelKey(d->serialId, channel), type, dualLens ? 1 : 0);
        c->connInfo.address = address;
        c->name = name;
        c->channelIndex = channel;
        d->addChannel(c);
        // The channel holds no strong reference: keep the device alive.
        static QList<PlayerDevicePtr> parents;
        parents << d;
        return c;
    }
    return d;
}

// The test picture with the frame counter `index` as a pane hands it over:
// packed rows of two planes (Y, then U,V pairs) or three (Y, V, U), with
// the decoder's line sizes (padded for three planes) beside them.
std::vector<char> framePlanes(int index, int w, int h, bool threePlanes, int *lineSizes)
{
    std::vector<uint8_t> y(size_t(w) * h), u(size_t(w / 2) * (h / 2)), v(u.size());
    devsim::TestVideo::paint(index, w, h, y.data(), u.data(), v.data());
    std::vector<char> out(y.begin(), y.end());
    if (threePlanes) {
        out.insert(out.end(), v.begin(), v.end());
        out.insert(out.end(), u.begin(), u.end());
    } else {
        for (size_t i = 0; i < u.size(); ++i) {
            out.push_back(char(u[i]));
            out.push_back(char(v[i]));
        }
    }
    lineSizes[0] = threePlanes ? w + 32 : w;
    lineSizes[1] = lineSizes[2] = threePlanes ? w / 2 + 16 : w / 2;
    return out;
}

// The counter painted into a saved picture, read from its luma.
int counterOf(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    return devsim::TestVideo::readCounter(gray.constBits(), gray.bytesPerLine(), gray.width(), gray.height());
}

} // namespace

class TestReplayCapture : public QObject
{
    Q_OBJECT

private slots:
    void snapshotPaths_data();
    void snapshotPaths();
    void manualRecordFolders_data();
    void manualRecordFolders();
    void savedPicture_data();
    void savedPicture();
    void rawFrame();
    void refusedFrames();

private:
    QTemporaryDir m_dir;
};

void TestReplayCapture::snapshotPaths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dualLens");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("local");
    QTest::newRow("LAN camera, BMP") << 0 << false << -1 << QByteArray("127.0.0.11") << 0 << 1
                                     << "/pic/127.0.0.11/20260307/20260307090530.bmp"
                                     << "/pic/127.0.0.11/20260307090530.bmp";
    QTest::newRow("NVR channel, JPEG") << 1 << false << 2 << QByteArray("127.0.0.15") << 0 << 0
                                       << "/pic/127.0.0.15/20260307/CH_03/20260307090530.jpg"
                                       << "/pic/127.0.0.15/CH_03/20260307090530.jpg";
    QTest::newRow("lens, YUV") << 0 << true << 1 << QByteArray("127.0.0.13") << 0 << 2
                               << "/pic/127.0.0.13/20260307/CH_02/20260307090530.yuv"
                               << "/pic/127.0.0.13/CH_02/20260307090530.yuv";
    QTest::newRow("platform NVR channel") << 3 << false << 0 << QByteArray("CLOUDID") << 1 << 0
                                          << "/pic/SER1/20260307/CH_01/20260307090530.jpg"
                                          << "/pic/CLOUDID/CH_01/20260307090530.jpg";
    QTest::newRow("unknown format") << 0 << false << -1 << QByteArray("127.0.0.11") << 0 << 7
                                    << "/pic/127.0.0.11/20260307/20260307090530"
                                    << "/pic/127.0.0.11/20260307090530";
    // An address is one folder name, never a way out of the picture folder.
    QTest::newRow("address with separators") << 0 << false << -1 << QByteArray("../../etc") << 0 << 0
                                             << "/pic/.._.._etc/20260307/20260307090530.jpg"
                                             << "/pic/.._.._etc/20260307090530.jpg";
}

void TestReplayCapture::snapshotPaths()
{
    QFETCH(int, type);
    QFETCH(bool, dualLens);
    QFETCH(int, channel);
    QFETCH(QByteArray, address);
    QFETCH(int, loginType);
    QFETCH(int, format);
    QFETCH(QString, remote);
    QFETCH(QString, local);
    const PlayerDevicePtr d = makeDevice(type, dualLens, channel, address, QStringLiteral("Gate"));
    QCOMPARE(remoteSnapshotPath(QStringLiteral("/pic/"), d, loginType, format, kNow), remote);
    QCOMPARE(localSnapshotPath(QStringLiteral("/pic/"), d, format, kNow), local);
    // Without a picture folder the remote window falls back to the program's.
    QVERIFY(remoteSnapshotPath(QString(), d, loginType, format, kNow)
                .startsWith(QCoreApplication::applicationDirPath() + "/picture/"));
}

void TestReplayCapture::manualRecordFolders_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("LAN camera by name") << 0 << -1 << 0 << "Gate" << "/vid/Gate/20260307/";
    QTest::newRow("LAN NVR channel") << 1 << 4 << 0 << "Yard NVR" << "/vid/Yard NVR/20260307/CH_05/";
    QTest::newRow("platform camera by id") << 2 << -1 << 1 << "Gate" << "/vid/SER1/20260307/";
    QTest::newRow("platform NVR channel") << 3 << 0 << 1 << "Gate" << "/vid/SER1/20260307/CH_01/";
    QTest::newRow("name with a separator") << 0 << -1 << 0 << "a/../b" << "/vid/a_.._b/20260307/";
}

void TestReplayCapture::manualRecordFolders()
{
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, loginType);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    const PlayerDevicePtr d = makeDevice(type, false, channel, "127.0.0.11", name);
    QCOMPARE(manualRecordFolder(QStringLiteral("/vid"), d, loginType, kNow.date()), folder);
}

void TestReplayCapture::savedPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("threePlanes");
    QTest::newRow("bmp, two planes") << "a.bmp" << false;
    QTest::newRow("bmp, three planes, decoder rows padded") << "b.bmp" << true;
    QTest::newRow("jpg, three planes, decoder rows padded") << "c.jpg" << true;
    // A folder named like the raw format still gets a picture.
    QTest::newRow("jpg below a yuv folder") << "yuv/d.jpg" << false;
}

void TestReplayCapture::savedPicture()
{
    QFETCH(QString, name);
    QFETCH(bool, threePlanes);
    const int w = 320, h = 180;
    int lineSizes[4] = {0, 0, 0, 0};
    const std::vector<char> frame = framePlanes(37, w, h, threePlanes, lineSizes);
    const QString path = m_dir.filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(saveCapturedFrame(path, w, h, lineSizes, threePlanes ? 1 : 0, frame.data(), int(frame.size())));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(w, h));
    QCOMPARE(counterOf(image), 37);
}

void TestReplayCapture::rawFrame()
{
    const int w = 64, h = 36;
    int lineSizes[4] = {0, 0, 0, 0};
    const std::vector<char> frame = framePlanes(5, w, h, false, lineSizes);
    const QString path = m_dir.filePath("raw.yuv");
    // An older, longer file is replaced, not written over in part.
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(int(frame.size()) * 2, 'x'));
    }
    QVERIFY(saveCapturedFrame(path, w, h, lineSizes, 0, frame.data(), int(frame.size())));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(frame.data(), int(frame.size())));
}

void TestReplayCapture::refusedFrames()
{
    const int w = 64, h = 36;
    int lineSizes[4] = {0, 0, 0, 0};
    std::vector<char> frame = framePlanes(5, w, h, true, lineSizes);
    const QString path = m_dir.filePath("short.bmp");
    // Shorter than the picture's size: nothing is read past it.
    QVERIFY(!saveCapturedFrame(path, w, h, lineSizes, 1, frame.data(), int(frame.size()) - 1));
    QVERIFY(!saveCapturedFrame(path, w, h, lineSizes, 0, frame.data(), w * h));
    QVERIFY(!saveCapturedFrame(path, 0, h, lineSizes, 0, frame.data(), int(frame.size())));
    QVERIFY(!saveCapturedFrame(path, w, h, lineSizes, 0, nullptr, int(frame.size())));
    QVERIFY(!QFileInfo::exists(path));
    // A folder that does not exist cannot take the picture.
    QVERIFY(!saveCapturedFrame(m_dir.filePath("none/x.bmp"), w, h, lineSizes, 1, frame.data(), int(frame.size())));
}

QTEST_MAIN(TestReplayCapture)
#include "tst_replaycapture.moc"
