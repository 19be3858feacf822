// The simulated PTZ state: commands change what the next list reply says,
// an NVR's channels keep their own state, a test can replace or hold back
// a reply, and the scenario's "ptz" object is read or refused by name.
#include "ptzmodel.h"
#include "scenario.h"

#include <QJsonDocument>
#include <QtTest>

using namespace devsim;

namespace {

// Sends PTZ command texts to a PtzModel or PtzDevice and checks the effect through the next list
// reply or the state itself. PtzModel holds the state of one steerable unit; PtzDevice picks the
// model by channel and can put prepared replies in front of it. PtzSpec is the starting state,
// read from a scenario's "ptz" object, and the last tests check that reading and its error
// messages. presetText() and orbitText() build the commands, with the tab count adjustable because
// the overwrite form of a preset command is indented more deeply.
QByteArray presetText(const char *cmd, const QByteArray &preset, int tabs = 3)
{
    const QByteArray indent(tabs, '\t');
    return QByteArray("<xml><cmd>") + cmd + "</cmd>\n" + indent + "<preset>" + preset + "</preset>\n" + indent
        + "<flag>1</flag></xml>";
}

// The name of the last element is a parameter because adding a point sends preset_id while
// clearing one sends preset_index; the rest of the command is the same.
QByteArray orbitText(const char *cmd, int id, int type, const char *last, int value)
{
    return QByteArray("<xml><cmd>") + cmd + "</cmd>\n\t\t\t<orbit_id>" + QByteArray::number(id)
        + "</orbit_id>\n\t\t\t<orbit_type>" + QByteArray::number(type) + "</orbit_type>\n\t\t\t<" + last + '>'
        + QByteArray::number(value) + "</" + last + ">\n\t\t\t</xml>";
}

} // namespace

class TestPtzModel : public QObject
{
    Q_OBJECT
private slots:
    void presetsAndGuard();
    void routesAndLocate();
    void channelsAndReplies();
    void scenarioKeys();
    void badScenario_data();
    void badScenario();
};

void TestPtzModel::presetsAndGuard()
{
    PtzModel m;
    m.answer(presetText("setpreset", "7"));
    m.answer(presetText("setpreset", "7", 11)); // the overwrite form adds no second 7
    // The name arrives escaped and must be stored decoded: the list below shows it as <b>, and
    // clearing it with the escaped form finds the same entry.
    m.answer(presetText("setpreset", "&lt;b&gt;"));
    // The number in front is the count of entries. A new model starts with 1, 2 and 5; adding 7
    // and <b> makes five.
    QCOMPARE(m.answer("<xml>\n<cmd>GetPresetList</cmd>\n</xml>"), QByteArray("<xml>\n5^1^2^5^7^<b>^\n</xml>"));
    m.answer(presetText("clearpreset", "2"));
    m.answer(presetText("clearpreset", "&lt;b&gt;"));
    QCOMPARE(m.state.presets, QStringList({"1", "5", "7"}));
    m.answer("<xml>\n<cmd>SetWatchGuard</cmd>\n<guard>5</guard>\n</xml>");
    QCOMPARE(m.answer("<xml>\n<cmd>GetWatchGuard</cmd>\n</xml>"), QByteArray("<xml>\n<guard>5</guard>\n</xml>"));
    m.answer("<xml>\n<cmd>DeleteWatchGuard</cmd>\n</xml>");
    QCOMPARE(m.state.guard, 0);
}

void TestPtzModel::routesAndLocate()
{
    PtzModel m;
    // orbitText() has no time element, so it is inserted after the type. Preset 7 with time 30
    // then shows up as [7:30] at the end of normal route 1.
    m.answer(orbitText("AddOrbit", 1, 1, "preset_id", 7).replace("</orbit_type>", "</orbit_type>\n\t\t\t<time>30</time>"));
    // No track route has id 3 yet, so this point starts a new line, 3[2:10], instead of extending
    // route 1.
    m.answer(orbitText("AddOrbit", 3, 2, "preset_id", 2).replace("</orbit_type>", "</orbit_type>\n\t\t\t<time>10</time>"));
    // preset_index is a position in the route, not a preset number, so this removes the first
    // point and leaves presets 2 and 7 in place.
    m.answer(orbitText("ClearOrbit", 1, 1, "preset_index", 1));
    m.answer(orbitText("ClearOrbit", 1, 2, "preset_index", 9)); // no ninth point: nothing
    m.answer("<xml><cmd>SetLocus</cmd>\n\t\t\t<locus_id>2</locus_id>\n\t\t\t<locus_type>2</locus_type>\n\t\t\t</xml>");
    m.answer("\t\t\t<xml>\t\t\t\t<SetLocateCfg\t\t\t\t\tstatus=\"1\"\t\t\t\t\ttime_now=\"40\"\t\t\t\t/>\t\t\t</xml>");
    // The replies are compared byte for byte, so the key tarck_time_step has to stay spelled as it
    // is here.
    QCOMPARE(m.answer("<xml>\n<cmd>GetOrbitList</cmd>\n</xml>"),
             QByteArray("<GetOrbitList time_min=\"5\" time_max=\"60\" track_time_min=\"5\" track_time_max=\"30\" "
                        "tarck_time_step=\"5\" preset_max=\"255\" normal_line_max=\"1\" track_line_max=\"1\"/>\n"
                        "<normal_line_data line_0=\"1[2:15],[7:30]\"/>\n"
                        "<track_line_data line_0=\"1[5:20]\" line_1=\"3[2:10]\"/>\n"));
    // Each line is id,flags,type. SetLocus gave locus 2 the type 2, which makes 2,0,2.
    QCOMPARE(m.answer("<xml>\n<cmd>GetLocusList</cmd>\n</xml>"),
             QByteArray("<GetLocusList line_max=\"2\"/>\n<line_data line_0=\"1,1,2\" line_1=\"2,0,2\"/>\n"));
    QCOMPARE(m.answer("<xml>\n<cmd>GetLocateCfg</cmd>\n</xml>"),
             QByteArray("<GetLocateCfg status=\"1\" time_min=\"5\" time_max=\"60\" time_step=\"5\" time_now=\"40\"/>"));
    // Commands without state answer with a plain result.
    QCOMPARE(m.answer("<xml><cmd>StartLocus</cmd>\n\t\t\t<locus_id>3</locus_id></xml>"),
             QByteArray("<RESPONSE_PARAM Result=\"0\" />"));
}

void TestPtzModel::channelsAndReplies()
{
    PtzDevice device;
    PtzSpec spec;
    spec.presets = QStringList{"4"};
    device.setSpec(spec);
    // The channel in the command counts from 0 and model() counts channels from 1, so channelid 1
    // reaches model(2). model(0) is the device itself, used when a command names no channel.
    device.answer("<channelid>1</channelid>\n" + presetText("setpreset", "9"));
    QCOMPARE(device.model(2).state.presets, QStringList({"4", "9"}));
    QCOMPARE(device.model(1).state.presets, QStringList{"4"});
    QCOMPARE(device.model(0).state.presets, QStringList{"4"});

    const QByteArray list = "<xml>\n<cmd>GetPresetList</cmd>\n</xml>";
    // The last argument is how many times the reply is used. After one use the list comes from the
    // state again; -1 keeps a reply in force until clearReplies().
    device.setReply("GetPresetList", "<xml>\n1^8^\n</xml>", 1);
    device.setReply("setpreset", QByteArray(), -1); // held back, but still stored
    QCOMPARE(device.answer(list), QByteArray("<xml>\n1^8^\n</xml>"));
    QCOMPARE(device.answer(list), QByteArray("<xml>\n1^4^\n</xml>"));
    // A null QByteArray means that no reply is sent, so the check is isNull(); isEmpty() would
    // also accept an empty reply.
    QVERIFY(device.answer(presetText("setpreset", "6")).isNull());
    QVERIFY(device.answer(presetText("setpreset", "3")).isNull());
    QCOMPARE(device.model(0).state.presets, QStringList({"4", "6", "3"}));
    device.clearReplies();
    QVERIFY(!device.answer(presetText("setpreset", "2")).isNull());
}

void TestPtzModel::scenarioKeys()
{
    Scenario s;
    QString error;
    const QString path = QFileInfo(defaultScenarioPath()).dir().filePath(QStringLiteral("ptz.json"));
    QVERIFY2(Scenario::fromFile(path, &s, &error), qPrintable(error));
    const PtzSpec &dome = s.device(QStringLiteral("dome-1"))->ptz;
    QCOMPARE(dome.presets.size(), 10);
    QCOMPARE(dome.guard, 2);
    QCOMPARE(dome.locusMax, 3);
    QCOMPARE(dome.loci.value(1).type, 2);
    QCOMPARE(dome.orbitLimits[5], 4); // preset_max
    QCOMPARE(dome.normalRoutes.size(), 2);
    QCOMPARE(PtzSpec::routeLine(dome.trackRoutes.value(0)), QByteArray("1[12:10],[1:20]"));
    // Counted along the attributes of the GetLocateCfg reply, from status at 0, index 4 falls on
    // time_now.
    QCOMPARE(dome.locate[4], 15);
    // Keys left out keep their defaults.
    const PtzSpec &nvr = s.device(QStringLiteral("nvr-2"))->ptz;
    QCOMPARE(nvr.presets, QStringList({"1", "2"}));
    QCOMPARE(nvr.locusMax, PtzSpec().locusMax);
}

void TestPtzModel::badScenario_data()
{
    QTest::addColumn<QByteArray>("ptz");
    QTest::addColumn<QString>("message");
    QTest::newRow("not an object") << QByteArray("[1]") << "ptz: must be an object";
    QTest::newRow("unknown key") << QByteArray("{\"preset\": []}") << "unknown key \"preset\"";
    QTest::newRow("presets not texts") << QByteArray("{\"presets\": [1]}") << "\"presets\" must be a list of texts";
    QTest::newRow("short locus") << QByteArray("{\"loci\": [\"1,1\"]}") << "locus \"1,1\" is not id,flags,type";
    QTest::newRow("route without points") << QByteArray("{\"normalRoutes\": [\"5:10\"]}")
                                          << "route \"5:10\" is not id[preset:time]";
    QTest::newRow("unknown limit") << QByteArray("{\"orbitLimits\": {\"track_time_step\": 5}}")
                                   << "unknown key \"track_time_step\" in \"orbitLimits\"";
    QTest::newRow("fractional guard") << QByteArray("{\"guard\": 1.5}") << "\"guard\" must be a whole number";
}

void TestPtzModel::badScenario()
{
    QFETCH(QByteArray, ptz);
    QFETCH(QString, message);
    // This device has no accounts, which is an error of its own. The expected message can appear
    // only if "ptz" is read before the accounts are checked.
    const QByteArray json = "{\"devices\": [{\"id\": \"c\", \"kind\": \"camera\", \"address\": \"127.0.0.9\", \"ptz\": "
        + ptz + "}]}";
    Scenario s;
    QString error;
    QVERIFY(!Scenario::fromJson(json, &s, &error));
    QVERIFY2(error.startsWith(QLatin1String("device 0: ptz: ")) && error.contains(message), qPrintable(error));
}

QTEST_MAIN(TestPtzModel)
#include "tst_ptzmodel.moc"
