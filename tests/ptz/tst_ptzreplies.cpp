// The PTZ reply parser over the reply fixtures under tests/data/ptz.

#include "ptzreplies.h"

#include <QtTest>

namespace {

// Runs PtzReplyParser over recorded replies and generated large ones, and checks both the outcome
// and the lists it fills. The helper here loads a reply by file name and ends the whole run
// through qFatal if the file cannot be opened, so a missing fixture is not mistaken for an empty
// reply. The tests seed the lists with marker values first, which shows whether a reply replaced,
// cleared or left alone each one.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(PAVOLEN_TEST_DATA "/ptz/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QStringList names(const VEC_PTZPRESET &presets)
{
    QStringList out;
    for (const PTZPRESET &p : presets)
        out << QString::fromUtf8(p.name);
    return out;
}

PTZPRESET preset(const char *name)
{
    PTZPRESET p;
    // qstrncpy cuts to the size of the field and always writes the terminating zero, so names()
    // can read the result as a C string.
    qstrncpy(p.name, name, sizeof p.name);
    return p;
}

} // namespace

class TestPtzReplies : public QObject
{
    Q_OBJECT

private slots:
    void presetList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("presets"); // the list after the reply (it held "old")
        QTest::addColumn<int>("guard");           // -1: no guard handed on
        // A successful reply replaces the list, so "old" is gone from the rows with result 0.
        QTest::newRow("three") << "presets_three.txt" << 0 << QStringList{"1", "2", "5"} << -1;
        QTest::newRow("empty name ends") << "presets_gap.txt" << 0 << QStringList{"1"} << -1;
        QTest::newRow("count beyond names") << "presets_count_beyond.txt" << 0 << QStringList{"7"} << -1;
        // A count that is not a number still succeeds and leaves an empty list, unlike the
        // malformed replies below, which keep the old one.
        QTest::newRow("count not a number") << "presets_count_not_number.txt" << 0 << QStringList{} << -1;
        QTest::newRow("no LF") << "presets_no_lf.txt" << -3 << QStringList{"old"} << -1;
        QTest::newRow("no caret") << "presets_no_caret.txt" << -2 << QStringList{"old"} << -1;
        // The guard is handed on even though the result is -3, so a caller has to look at hasGuard
        // separately from the result.
        QTest::newRow("guard without LF") << "guard_no_lf.txt" << -3 << QStringList{"old"} << 4;
        // The name is cut to 63 characters, leaving room for the terminating zero.
        QTest::newRow("long name cut") << "presets_long_name.txt" << 0 << QStringList{QString(63, QLatin1Char('N'))} << -1;
    }

    void presetList()
    {
        QFETCH(QString, file);
        QFETCH(int, result);
        QFETCH(QStringList, presets);
        QFETCH(int, guard);
        PtzLists lists;
        lists.locusCount = 9;
        VEC_PTZPRESET list{preset("old")};
        // The temporary QByteArray lives until the end of this full expression, so the pointer
        // stays valid throughout the call.
        const PtzReplyParser::Outcome outcome = PtzReplyParser::parse(fixture(file).constData(), lists, list);
        QCOMPARE(outcome.result, result);
        QCOMPARE(names(list), presets);
        // Folds the flag and the value into one number, with -1 standing for no guard as in the
        // table.
        QCOMPARE(outcome.hasGuard ? outcome.guard : -1, guard);
        QCOMPARE(lists.locusCount, 9); // other lists untouched
    }

    void locusList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<int>>("lines"); // id, flags, type of each kept line
        // The announced count stays 2 although only one line is kept, so locusCount must not be
        // used as the size of locusLines.
        QTest::newRow("short line skipped") << "locus_short_line.txt" << 2 << QVector<int>{1, 1, 2};
        // Line data that comes before the count is not kept.
        QTest::newRow("data before count") << "locus_data_first.txt" << 2 << QVector<int>{};
        QTest::newRow("negative count") << "locus_negative_max.txt" << -5 << QVector<int>{};
        // The count is stored as sent, and the list holds only the two lines really present.
        QTest::newRow("huge count") << "locus_huge_max.txt" << 99999999 << QVector<int>{1, 1, 2, 2, 0, 1};
        QTest::newRow("broken XML") << "locus_broken_xml.txt" << 0 << QVector<int>{};
    }

    void locusList()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(QVector<int>, lines);
        PtzLists lists;
        lists.locusCount = 7;
        // These markers must vanish even for broken XML, where the row expects count 0 and no
        // lines.
        lists.locusLines.append({9, 9, 9});
        VEC_PTZPRESET presets{preset("kept")};
        QCOMPARE(PtzReplyParser::parse(fixture(file).constData(), lists, presets).result, 0);
        QCOMPARE(lists.locusCount, count);
        QVector<int> got;
        for (const PTZ_LOCUS_LINE &l : lists.locusLines)
            got << l.id << l.flags << l.type;
        QCOMPARE(got, lines);
        QCOMPARE(names(presets), QStringList{"kept"});
    }

    void orbitList()
    {
        PtzLists lists;
        VEC_PTZPRESET presets;
        QCOMPARE(PtzReplyParser::parse(fixture("orbit_limits.txt").constData(), lists, presets).result, 0);
        const PTZ_ORBIT_LIMITS &l = lists.orbitLimits;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QVector<int>{l.time_min, l.time_max, l.track_time_min, l.track_time_max, l.tarck_time_step,
                               l.preset_max, l.normal_line_max, l.track_line_max}),
                 (QVector<int>{1, 60, 2, 30, 5, 32, 1, 3}));
        QCOMPARE(lists.normalPoints.size(), 2);
        QCOMPARE((QVector<int>{lists.normalPoints[1].orbit_id, lists.normalPoints[1].preset_id, lists.normalPoints[1].time}),
                 (QVector<int>{2, 6, 20}));
        QCOMPARE(lists.trackPoints.size(), 3);
        QCOMPARE(lists.trackPoints[2].preset_id, 3);

        // A trailing comma adds an empty point; a line without '[' adds none.
        QCOMPARE(PtzReplyParser::parse(fixture("orbit_trailing_comma.txt").constData(), lists, presets).result, 0);
        // The same lists object is parsed into a second time, so the three track points from
        // before must be gone. The empty point keeps its orbit id and has zeros for the rest: 2,
        // 0, 0.
        QVector<int> got;
        for (const PTZ_CRUISE_POINT &p : lists.normalPoints)
            got << p.orbit_id << p.preset_id << p.time;
        QCOMPARE(got, (QVector<int>{2, 5, 10, 2, 6, 20, 2, 0, 0}));
        QVERIFY(lists.trackPoints.isEmpty());
    }

    void locateCfg_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QVector<int>>("values");
        QTest::newRow("open") << "locate_open.txt" << true << QVector<int>{1, 5, 60, 5, 15};
        // Values that are not numbers read as 0, while the numeric 5 beside them is kept.
        QTest::newRow("not numeric") << "locate_not_numeric.txt" << true << QVector<int>{0, 5, 0, 0, 0};
        QTest::newRow("wrong root") << "locate_wrong_root.txt" << false << QVector<int>{0, 0, 0, 0, 0};
    }

    void locateCfg()
    {
        QFETCH(QString, file);
        QFETCH(bool, matched);
        QFETCH(QVector<int>, values);
        PtzLists lists;
        // With the wrong root the expected status is 0, so this 7 proves the configuration is
        // cleared even when nothing matched.
        lists.locateCfg.status = 7;
        VEC_PTZPRESET presets;
        const PtzReplyParser::Outcome outcome = PtzReplyParser::parse(fixture(file).constData(), lists, presets);
        QCOMPARE(outcome.kind, PtzReplyParser::LocateCfg);
        QCOMPARE(outcome.locateRootMatched, matched);
        const PTZ_LOCATE_CFG &c = lists.locateCfg;
        QCOMPARE((QVector<int>{c.status, c.time_min, c.time_max, c.time_step, c.time_now}), values);
    }

    void largeReplies()
    {
        // 64 KiB of names and of attributes stay within bounds.
        QByteArray presetsText = "<xml>\n100000^";
        // Each turn adds 201 bytes, so the loop stops after 326 names, far fewer than the
        // announced 100000.
        while (presetsText.size() < 64 * 1024)
            presetsText += QByteArray(200, 'p') + '^';
        presetsText += "\n</xml>";
        PtzLists lists;
        VEC_PTZPRESET presets;
        QCOMPARE(PtzReplyParser::parse(presetsText.constData(), lists, presets).result, 0);
        QVERIFY(!presets.isEmpty());
        QCOMPARE(qstrlen(presets.first().name), 63u);

        QByteArray locus = "<GetLocusList line_max=\"100000\"/>\n<line_data ";
        for (int i = 0; locus.size() < 64 * 1024; ++i)
            locus += QByteArray("line_") + QByteArray::number(i) + "=\"" + QByteArray::number(i) + ",0,1\" ";
        locus += "/>\n";
        QCOMPARE(PtzReplyParser::parse(locus.constData(), lists, presets).result, 0);
        // An entry takes about 21 bytes, which makes a little over 3000 of them. The bound of 1000
        // is deliberately loose.
        QVERIFY(lists.locusLines.size() > 1000);
        // A null reply has its own result, -1.
        QCOMPARE(PtzReplyParser::parse(nullptr, lists, presets).result, -1);
    }
};

QTEST_APPLESS_MAIN(TestPtzReplies)
#include "tst_ptzreplies.moc"
