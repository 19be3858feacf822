// The H.265 loop through a port. Kept apart from the H.264 tests because
// the H.265 encoder library leaks a little at every encoder it opens (its
// own, not ours), which this test's leak suppressions cover.
#include "lumenotestutil.h"

#include <QtTest>

class TestLumenoHevc : public QObject {
    Q_OBJECT

private slots:
    void decodesLoop_data()
    {
        QTest::addColumn<int>("headerSize");
        QTest::addColumn<int>("threads");
        QTest::newRow("LAN block, one thread") << 536 << 1;
        QTest::newRow("platform header, several threads") << 316 << 2;
    }

    void decodesLoop()
    {
        QFETCH(int, headerSize);
        QFETCH(int, threads);
        auto video = devsim::TestVideo::get(640, 360, devsim::TestVideo::Codec::H265);
        QVERIFY(video);
        QCOMPARE(QByteArray(video->codecName()), QByteArray("H265"));
        Recorder rec;
        const int port = openVideoPort(*video, headerSize, 40, &rec);
        QVERIFY(port >= 1);
        QCOMPARE(LM_SetDecodeThread(port, threads), LM_OK);
        QCOMPARE(LM_Play(port, 0), LM_OK);
        QCOMPARE(feed(port, *video, 0, video->frameCount()), LM_OK);
        QCOMPARE(LM_WaitIdle(port, 60000), LM_OK);
        QCOMPARE(LM_FreePort(port), LM_OK);
        const auto frames = rec.snapshot();
        QVERIFY(int(frames.size()) >= video->frameCount() - 4 && int(frames.size()) <= video->frameCount());
        for (size_t i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i].width, 640);
            QCOMPARE(frames[i].height, 360);
            QCOMPARE(frames[i].counter, int(i));
            QCOMPARE(frames[i].timeStamp, int(video->packets()[i].ptsMs));
            QVERIFY(std::abs(frames[i].markerV - devsim::TestVideo::kMarkerV) <= 12);
        }
    }
};

QTEST_GUILESS_MAIN(TestLumenoHevc)
#include "hevc_decode.moc"
