// An NVR's channel on-screen display in devsim: one record per channel that
// the preview page's form (with the week display) and the channel manager's
// form (without it) both write, read back through the overlay answer and the
// channel list alike.
#include "deviceconfig.h"
#include "scenario.h"

#include <QDomDocument>
#include <QTextCodec>
#include <QtTest>

using namespace devsim;

namespace {

const QString kHan = QString::fromUtf8("\xe5\x8c\x97\xe9\x97\xa8"); // two Chinese characters

QByteArray gbkHex(const QString &text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(text).toHex();
}

// One Overlay block as the clients write it; week < 0 leaves WeekDisplayEn out
// as the channel manager does.
QByteArray block(int channel, const QByteArray &titleHex, int week = 1, const char *format = "hh:mm:ss")
{
    QByteArray out = "\r\n<Overlay\r\nChannelId=\"" + QByteArray::number(channel)
                     + "\"\r\nEnable=\"1\"\r\nTransparency=\"2\"\r\n>\r\n<TimeOverlay\r\nPosX=\"1\"\r\nPosY=\"0\"\r\n"
                       "Format=\"" + format + "\"\r\n";
    if (week >= 0)
        out += "WeekDisplayEn=\"" + QByteArray::number(week) + "\"\r\n";
    return out + "/>\r\n<TitleOverlay\r\nPosX=\"0\"\r\nPosY=\"1\"\r\nOsdTitle=\"" + titleHex + "\"\r\n/>\r\n</Overlay>";
}

QByteArray setText(const QByteArray &blocks, int count)
{
    return "ChannelCount=" + QByteArray::number(count) + blocks + "\r\n";
}

QDomElement element(const QByteArray &list, const QString &tag, int index)
{
    static QDomDocument doc; // keeps the returned element alive
    doc.setContent("<R>" + list + "</R>");
    return doc.documentElement().elementsByTagName(tag).item(index).toElement();
}

} // namespace

class TestNvrChannelOsd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void titleFollowsTheChannelName();
    void bothFormsWriteOneRecord();
    void requests_data();
    void requests();
    void refusedSets_data();
    void refusedSets();

private:
    // A channel's title as the overlay answer and as the channel list give it.
    QByteArray overlayTitle(int channel) const;
    QByteArray listedName(int channel) const;
    CommandAnswer set(const QByteArray &text) { return m_config.handle(CommandKind::Set, 2555, -1, text); }

    DeviceConfig m_config;
};

void TestNvrChannelOsd::init()
{
    DeviceSpec spec;
    spec.id = QStringLiteral("nvr");
    spec.kind = DeviceKind::Nvr;
    spec.address = QStringLiteral("127.0.0.30");
    for (const QString &name : {QStringLiteral("Gate"), kHan, QString()}) {
        ChannelSpec c;
        c.ipAddress = QStringLiteral("127.0.0.4%1").arg(spec.channels.size());
        c.name = name;
        spec.channels.append(c);
    }
    LanCameraSpec found;
    found.ip = QStringLiteral("127.0.0.50");
    found.name = QStringLiteral("Dock");
    spec.lanCameras = {found};
    m_config = DeviceConfig();
    QString error;
    QVERIFY2(m_config.load(spec, defaultFixtureDir(), &error), qPrintable(error));
}

QByteArray TestNvrChannelOsd::overlayTitle(int channel) const
{
    const QDomElement overlay = element(m_config.document(2550), QStringLiteral("Overlay"), channel);
    return overlay.firstChildElement(QStringLiteral("TitleOverlay")).attribute(QStringLiteral("OsdTitle")).toLatin1();
}

QByteArray TestNvrChannelOsd::listedName(int channel) const
{
    return element(m_config.document(3803), QStringLiteral("ChannelInfo"), channel)
        .attribute(QStringLiteral("ChannnelName"))
        .toLatin1();
}

void TestNvrChannelOsd::titleFollowsTheChannelName()
{
    // Before a set: the channel's name in GBK, "CHn" for a channel without one.
    const QList<QByteArray> expected = {gbkHex("Gate"), gbkHex(kHan), gbkHex("CH3")};
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(overlayTitle(i), expected.at(i));
        QCOMPARE(listedName(i), expected.at(i));
    }
    // A found camera put on a channel names it, on screen too.
    QCOMPARE(m_config.handle(CommandKind::Set, 3804, -1,
                             "<ChannelInfo\nChannelId=\"2\"\nProtocol=\"HRX\"\nIPAddress=\"127.0.0.50\"\n/>\n").result,
             0);
    QCOMPARE(overlayTitle(2), gbkHex("Dock"));
    QCOMPARE(listedName(2), gbkHex("Dock"));
}

void TestNvrChannelOsd::bothFormsWriteOneRecord()
{
    // The preview page's form, then the channel manager's on the same channel.
    QCOMPARE(set(setText(block(1, gbkHex("Hall"), 1), 1)).result, 0);
    QCOMPARE(listedName(1), gbkHex("Hall"));
    QCOMPARE(set(setText(block(1, "4C6F6262", -1) + block(0, gbkHex(kHan), -1), 2)).result, 0);
    for (int channel : {0, 1}) {
        const QDomElement overlay = element(m_config.document(2550), QStringLiteral("Overlay"), channel);
        const QDomElement time = overlay.firstChildElement(QStringLiteral("TimeOverlay"));
        const QDomElement title = overlay.firstChildElement(QStringLiteral("TitleOverlay"));
        QCOMPARE(overlay.attribute(QStringLiteral("Transparency")), QStringLiteral("2"));
        QCOMPARE(time.attribute(QStringLiteral("Format")), QStringLiteral("hh:mm:ss"));
        QCOMPARE(title.attribute(QStringLiteral("PosY")), QStringLiteral("1"));
        QCOMPARE(title.attribute(QStringLiteral("DefaultOsdTitle")), QStringLiteral("CH%1").arg(channel + 1));
        // Without WeekDisplayEn a channel keeps its own.
        QCOMPARE(time.attribute(QStringLiteral("WeekDisplayEn")), channel == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Titles are kept as the NVR writes them: lower-case hexadecimal.
    QCOMPARE(overlayTitle(1), QByteArray("4c6f6262"));
    QCOMPARE(listedName(1), QByteArray("4c6f6262"));
    QCOMPARE(listedName(0), gbkHex(kHan));

    // An empty title stays empty; it does not fall back to the name.
    QCOMPARE(set(setText(block(0, QByteArray()), 1)).result, 0);
    QCOMPARE(listedName(0), QByteArray());
    // The NVR's recovery brings the names back.
    QCOMPARE(m_config.handle(CommandKind::SystemControl, 3022, -1, QByteArray()).result, 0);
    QCOMPARE(overlayTitle(0), gbkHex("Gate"));
    QCOMPARE(listedName(1), gbkHex(kHan));
}

void TestNvrChannelOsd::requests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("overlays");
    const auto request = [](const char *id) { return "<REQUEST_PARAM\r\nChannelId=\"" + QByteArray(id) + "\"\r\n/>"; };
    QTest::newRow("one") << request("1") << 0 << 1;
    QTest::newRow("all") << request("0xff") << 0 << 3;
    QTest::newRow("all, upper case") << request("0XFF") << 0 << 3;
    QTest::newRow("no such channel") << request("3") << -24 << 0;
    QTest::newRow("negative") << request("-1") << -24 << 0;
    QTest::newRow("no channel named") << QByteArray("<REQUEST_PARAM\r\n/>") << -2 << 0;
    QTest::newRow("not xml") << QByteArray("<REQUEST_PARAM") << -2 << 0;
}

void TestNvrChannelOsd::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, result);
    QFETCH(int, overlays);
    const CommandAnswer a = m_config.handle(CommandKind::Set, 2550, -1, request);
    QCOMPARE(a.result, result);
    QCOMPARE(a.text.count("<Overlay "), overlays);
    if (overlays == 1)
        QVERIFY(a.text.startsWith("<Overlay ChannelId=\"1\""));
}

void TestNvrChannelOsd::refusedSets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");
    const QByteArray good = block(0, "41");
    QTest::newRow("count not the blocks") << setText(good, 2) << -2;
    QTest::newRow("no such channel") << setText(good + block(3, "42"), 2) << -24;
    QTest::newRow("title not hexadecimal") << setText(good + block(1, "4\"2"), 2) << -2;
    QTest::newRow("odd title") << setText(good + block(1, "414"), 2) << -2;
    QTest::newRow("empty time format") << setText(good + block(1, "42", 1, ""), 2) << -2;
    QTest::newRow("week not a number") << setText(good + QByteArray(block(1, "42")).replace("WeekDisplayEn=\"1\"", "WeekDisplayEn=\"x\""), 2) << -2;
    QTest::newRow("no time overlay") << setText(good + "<Overlay ChannelId=\"1\" Enable=\"1\" Transparency=\"0\">"
                                                       "<TitleOverlay PosX=\"0\" PosY=\"1\" OsdTitle=\"42\"/></Overlay>", 2) << -2;
    QTest::newRow("not xml") << QByteArray("ChannelCount=1\r\n<Overlay") << -2;
    QTest::newRow("no blocks") << QByteArray("ChannelCount=0\r\n") << -2;
}

void TestNvrChannelOsd::refusedSets()
{
    QFETCH(QByteArray, text);
    QFETCH(int, result);
    const QByteArray overlays = m_config.document(2550);
    const QByteArray list = m_config.document(3803);
    QCOMPARE(set(text).result, result);
    // All or nothing: the good first block is not taken either.
    QCOMPARE(m_config.document(2550), overlays);
    QCOMPARE(m_config.document(3803), list);
}

QTEST_GUILESS_MAIN(TestNvrChannelOsd)
#include "tst_nvrchannelosd.moc"
