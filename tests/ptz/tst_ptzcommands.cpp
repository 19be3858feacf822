// The PTZ command texts against their golden strings.

#include "ptzcommands.h"

#include <QtTest>

using namespace PtzCommands;

// Builds PTZ command texts with the PtzCommands functions and compares them byte for byte with
// literal goldens, white space included. golden_data fills a table of text and golden pairs, and
// golden runs once per row and compares the two. Two further tests cover what a table row shows
// less well: the length limit for an overlong name, and the word lookup behind the numbered
// commands. The tests share no state, so a new command needs only a new row.
class TestPtzCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before golden, pairing the two by the _data suffix. The builders run here
    // while the table is filled, so a crash inside one stops the test before the first row is
    // compared.
    void golden_data()
    {
        // The column type must match both the streamed values and the QFETCH type in golden, since
        // Qt Test checks the type when a value is added and when it is fetched.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("golden");
        // A run of seven tabs, shared by the goldens whose layout is tab padding on one line
        // instead of line breaks.
        const QByteArray tabs7 = "\t\t\t\t\t\t\t";
        // One speed fills both elements: direction(Up, 7) yields panspeed 7 and tiltspeed 7. These
        // commands use CR LF line ends, whereas the later ones use a bare LF or none.
        QTest::newRow("up 7") << direction(Up, 7)
                              << QByteArray("<xml>\r\n\t<cmd>up</cmd>\r\n\t<panspeed>7</panspeed>\r\n\t<tiltspeed>7</tiltspeed>\r\n</xml>\r\n");
        QTest::newRow("right_down 1") << direction(RightDown, 1)
                                      << QByteArray("<xml>\r\n\t<cmd>right_down</cmd>\r\n\t<panspeed>1</panspeed>\r\n\t<tiltspeed>1</tiltspeed>\r\n</xml>\r\n");
        // The top speed tried here has two digits, so the number has to be written whole: 10 in
        // both elements.
        QTest::newRow("left_up") << direction(LeftUp, 10)
                                 << QByteArray("<xml>\r\n\t<cmd>left_up</cmd>\r\n\t<panspeed>10</panspeed>\r\n\t<tiltspeed>10</tiltspeed>\r\n</xml>\r\n");
        QTest::newRow("auto") << autoPan(5)
                              << QByteArray("<xml>\r\n\t<cmd>auto</cmd>\r\n\t<panspeed>5</panspeed>\r\n\t<tiltspeed>5</tiltspeed>\r\n</xml>\r\n");
        // The QByteArray wrapper is needed: Qt Test stores a streamed bare string literal as a
        // QString, which would not match the column type. Rows that concatenate with tabs7 already
        // yield a QByteArray.
        QTest::newRow("stop") << stop() << QByteArray("<xml><cmd>stop</cmd></xml>");
        // The second argument chooses the zoom word. For true, the values 0 and 3 give zoomtele
        // while 1 gives zoomwide.
        QTest::newRow("Exposure+ camera") << zoomButton(true, 0) << "<xml>" + tabs7 + "<cmd>zoomtele</cmd>" + tabs7 + "</xml>";
        QTest::newRow("Exposure+ platform NVR") << zoomButton(true, 3) << "<xml>" + tabs7 + "<cmd>zoomtele</cmd>" + tabs7 + "</xml>";
        QTest::newRow("Exposure+ LAN NVR") << zoomButton(true, 1) << "<xml>" + tabs7 + "<cmd>zoomwide</cmd>" + tabs7 + "</xml>";
        // For false the words are the other way round: 2 gives zoomwide and 1 gives zoomtele. The
        // padding differs as well, with three spaces and a tab before cmd here, but a single extra
        // tab in the next row.
        QTest::newRow("Exposure- camera") << zoomButton(false, 2)
                                          << "<xml>" + tabs7 + "   \t<cmd>zoomwide</cmd>" + tabs7 + "\t</xml>";
        QTest::newRow("Exposure- LAN NVR") << zoomButton(false, 1)
                                           << "<xml>" + tabs7 + "\t<cmd>zoomtele</cmd>" + tabs7 + "\t</xml>";
        // A value the builder does not handle gives an empty text. QByteArray equality ignores the
        // difference between null and empty, so either result passes.
        QTest::newRow("zoom other kind") << zoomButton(true, 5) << QByteArray();
        // Lens commands pad with 28 spaces on each side of cmd, not with tabs, and their word ends
        // in AutoOff.
        QTest::newRow("focus far") << lens(FocusFar)
                                   << "<xml>" + QByteArray(28, ' ') + "<cmd>FocusFarAutoOff</cmd>" + QByteArray(28, ' ') + "</xml>";
        QTest::newRow("iris close") << lens(IrisClose)
                                    << "<xml>" + QByteArray(28, ' ') + "<cmd>IrisCloseAutoOff</cmd>" + QByteArray(28, ' ') + "</xml>";
        // Numbered commands run from 0 to 39. This row and the one for 39 pin the two ends, so an
        // entry added or dropped in the middle of the list shows up as a shifted last word.
        QTest::newRow("advanced 0") << advanced(0) << "<xml>" + QByteArray(16, ' ') + "<cmd>BLCOff</cmd>" + QByteArray(16, ' ') + "</xml>";
        QTest::newRow("advanced 10") << advanced(10) << "<xml>" + QByteArray(16, ' ') + "<cmd>Min.SenOff</cmd>" + QByteArray(16, ' ') + "</xml>";
        // Not every word ends in Off: entry 25 is ScanBegin, so the suffix cannot be assumed for
        // the whole range.
        QTest::newRow("advanced 25") << advanced(25) << "<xml>" + QByteArray(16, ' ') + "<cmd>ScanBegin</cmd>" + QByteArray(16, ' ') + "</xml>";
        QTest::newRow("advanced 39") << advanced(39) << "<xml>" + QByteArray(16, ' ') + "<cmd>WDROff</cmd>" + QByteArray(16, ' ') + "</xml>";
        // The first number past the end and the first below zero both give an empty text rather
        // than a neighbouring entry.
        QTest::newRow("advanced 40") << advanced(40) << QByteArray();
        QTest::newRow("advanced -1") << advanced(-1) << QByteArray();
        QTest::newRow("preset list") << getPresetList() << QByteArray("<xml>\n<cmd>GetPresetList</cmd>\n</xml>");
        QTest::newRow("locus list") << getLocusList() << QByteArray("<xml>\n<cmd>GetLocusList</cmd>\n</xml>");
        QTest::newRow("orbit list") << getOrbitList() << QByteArray("<xml>\n<cmd>GetOrbitList</cmd>\n</xml>");
        QTest::newRow("locate cfg") << getLocateCfg() << QByteArray("<xml>\n<cmd>GetLocateCfg</cmd>\n</xml>");
        // The values travel as attributes of a SetLocateCfg element here, without a cmd element,
        // and the tabs between them are part of the golden.
        QTest::newRow("set locate cfg") << setLocateCfg(1, 30)
                                        << QByteArray("\t\t\t<xml>\t\t\t\t<SetLocateCfg\t\t\t\t\tstatus=\"1\"\t\t\t\t\ttime_now=\"30\"\t\t\t\t/>\t\t\t</xml>");
        // Seven different arguments make a swapped pair visible: 2 and 3 must land in left_top_x
        // and left_top_y, 6 and 7 in width and height.
        QTest::newRow("manual locate") << manualLocate(1, 2, 3, 4, 5, 6, 7)
                                       << QByteArray("\t\t<xml>\t\t<ManualLocate\n\t\tstatus=\"1\"\t\tleft_top_x=\"2\"\t\tleft_top_y=\"3\"\t\t"
                                                     "right_down_x=\"4\"\t\tright_down_y=\"5\"\t\twidth=\"6\"\t\theight=\"7\"\t\t/>\t\t</xml>");
        QTest::newRow("start locus") << startLocus(2) << QByteArray("<xml><cmd>StartLocus</cmd>\n\t\t\t<locus_id>2</locus_id></xml>");
        QTest::newRow("stop locus") << stopLocus() << QByteArray("<xml><cmd>StopLocus</cmd></xml>");
        QTest::newRow("set locus") << setLocus(3, 2)
                                   << QByteArray("<xml><cmd>SetLocus</cmd>\n\t\t\t<locus_id>3</locus_id>\n\t\t\t<locus_type>2</locus_type>\n\t\t\t</xml>");
        QTest::newRow("record locus") << recordLocus(1) << QByteArray("<xml><cmd>RecordLocus</cmd>\n\t\t\t<locus_id>1</locus_id>\n\t\t\t</xml>");
        QTest::newRow("stop record locus") << stopRecordLocus(1)
                                           << QByteArray("<xml><cmd>StopRecordLocus</cmd>\n\t\t\t<locus_id>1</locus_id>\n\t\t\t</xml>");
        QTest::newRow("set preset") << setPreset("12", false)
                                    << QByteArray("<xml><cmd>setpreset</cmd>\n\t\t\t<preset>12</preset>\n\t\t\t<flag>1</flag></xml>");
        // The overwrite argument changes only the indentation, eleven tabs instead of three. The
        // flag element is 1 in both forms.
        QTest::newRow("set preset overwrite") << setPreset("12", true)
                                              << "<xml><cmd>setpreset</cmd>\n" + QByteArray(11, '\t') + "<preset>12</preset>\n"
                                                     + QByteArray(11, '\t') + "<flag>1</flag></xml>";
        // callPreset and clearPreset accept a name as bytes or a number, and both routes must give
        // the same layout.
        QTest::newRow("call preset name") << callPreset(QByteArray("7"))
                                          << QByteArray("<xml><cmd>callpreset</cmd>\n\t\t\t<preset>7</preset>\n\t\t\t<flag>1</flag></xml>");
        QTest::newRow("call preset number") << callPreset(255)
                                            << QByteArray("<xml><cmd>callpreset</cmd>\n\t\t\t<preset>255</preset>\n\t\t\t<flag>1</flag></xml>");
        // This variant has its own padding: seven tabs, three spaces and a tab before preset, then
        // eight tabs before flag.
        QTest::newRow("call preset everywhere") << callPresetOnEveryDevice("3")
                                                << "<xml><cmd>callpreset</cmd>\n" + tabs7 + "   \t<preset>3</preset>\n" + tabs7
                                                       + "\t<flag>1</flag></xml>";
        QTest::newRow("clear preset name") << clearPreset(QByteArray("4"))
                                           << QByteArray("<xml><cmd>clearpreset</cmd>\n\t\t\t<preset>4</preset>\n\t\t\t<flag>1</flag></xml>");
        QTest::newRow("clear preset number") << clearPreset(4)
                                             << QByteArray("<xml><cmd>clearpreset</cmd>\n\t\t\t<preset>4</preset>\n\t\t\t<flag>1</flag></xml>");
        QTest::newRow("get guard") << getWatchGuard() << QByteArray("<xml>\n<cmd>GetWatchGuard</cmd>\n</xml>");
        QTest::newRow("set guard") << setWatchGuard("9") << QByteArray("<xml>\n<cmd>SetWatchGuard</cmd>\n<guard>9</guard>\n</xml>");
        QTest::newRow("call guard") << callWatchGuard() << QByteArray("<xml>\n<cmd>CallWatchGuard</cmd>\n</xml>");
        QTest::newRow("delete guard") << deleteWatchGuard() << QByteArray("<xml>\n<cmd>DeleteWatchGuard</cmd>\n</xml>");
        QTest::newRow("auto orbit") << autoOrbit(2, 1)
                                    << QByteArray("<xml><cmd>AutoOrbit</cmd>\n\t\t\t<orbit_id>2</orbit_id>\n\t\t\t<orbit_type>1</orbit_type></xml>");
        QTest::newRow("stop orbit") << stopOrbit() << QByteArray("<xml><cmd>StopOrbit</cmd></xml>");
        // Distinct numbers again tie each argument to its element: 3 must become preset_id and 4
        // must become time.
        QTest::newRow("add orbit") << addOrbit(1, 2, 3, 4)
                                   << QByteArray("<xml><cmd>AddOrbit</cmd>\n\t\t\t<orbit_id>1</orbit_id>\n\t\t\t<orbit_type>2</orbit_type>\n\t\t\t"
                                                 "<preset_id>3</preset_id>\n\t\t\t<time>4</time>\n\t\t\t</xml>");
        QTest::newRow("clear orbit") << clearOrbit(1, 2, 3)
                                     << QByteArray("<xml><cmd>ClearOrbit</cmd>\n\t\t\t<orbit_id>1</orbit_id>\n\t\t\t<orbit_type>2</orbit_type>\n\t\t\t"
                                                   "<preset_index>3</preset_index>\n\t\t\t</xml>");
        // Names are escaped, so a name cannot add elements to the command.
        QTest::newRow("preset name escaped") << setPreset("a</preset><cmd>x&\"'", false)
                                             << QByteArray("<xml><cmd>setpreset</cmd>\n\t\t\t<preset>a&lt;/preset&gt;&lt;cmd&gt;x&amp;&quot;&apos;"
                                                           "</preset>\n\t\t\t<flag>1</flag></xml>");
        // Escaping holds for the guard name too, so it is not special to setPreset: <b> becomes
        // &lt;b&gt;.
        QTest::newRow("guard name escaped") << setWatchGuard("<b>")
                                            << QByteArray("<xml>\n<cmd>SetWatchGuard</cmd>\n<guard>&lt;b&gt;</guard>\n</xml>");
    }

    void golden()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, golden);
        QCOMPARE(text, golden);
    }

    void longNameStaysInBuffer()
    {
        // Each < grows to the four characters of &lt;, so 400 of them need 1600 characters and the
        // command has to be cut.
        const QByteArray text = setPreset(QByteArray(400, '<'), false);
        // The result stops at exactly 255 characters, so the closing tags are lost. Only the start
        // of the text can still be checked.
        QCOMPARE(text.size(), 255);
        QVERIFY(text.startsWith("<xml><cmd>setpreset</cmd>"));
    }

    void advancedWords()
    {
        // advancedWord gives the bare word, which advanced wraps in XML. Converting to QByteArray
        // makes QCOMPARE compare contents.
        QCOMPARE(QByteArray(advancedWord(23)), QByteArray("Orbit"));
        QCOMPARE(QByteArray(advancedWord(37)), QByteArray("BLCAuto"));
        // kAdvancedCount is one past the last valid index, for which the lookup returns null.
        QVERIFY(!advancedWord(kAdvancedCount));
    }
};

// No application object is created, as these tests only handle byte arrays. The moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestPtzCommands)
#include "tst_ptzcommands.moc"
