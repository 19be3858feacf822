/*
 * Checks small helper functions: error and data plan texts, button style sheets, player options,
 * device keys and device kinds. Most tests take a table of inputs and expected results from the
 * function with the _data suffix and compare one call per row. The player option tests go further:
 * settings are written to a configuration store in a temporary folder, the apply functions run,
 * and replacement player calls note what they were given. The replacements and the log-in type
 * live in globals, so they are installed once before the tests and removed at the end.
 */
#include "errortext.h"
#include "playeroptions.h"
#include "skinhelper.h"
#include "systemconfigstore.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

struct Call
{
    int which; // 0 hardware decode, 1 decode thread, 2 play mode
    int port;
    int mode;
};
// Global because the lambdas in the table below capture nothing and so have no state of their own
// to write to.
QList<Call> g_calls;
// Stands in for the real player calls: each entry notes its own index, the port and the mode, then
// reports success with 0.
const PlayerOptionCalls kRecording = {
    [](int port, int mode) { g_calls.append({0, port, mode}); return 0; },
    [](int port, int mode) { g_calls.append({1, port, mode}); return 0; },
    [](int port, int mode) { g_calls.append({2, port, mode}); return 0; },
};
// Read through a lambda each time the log-in type is asked for, so a test can change it without
// installing the callback again.
int g_loginType = 0;

} // namespace

class TestHelpers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reads the stored settings first and changes three of them, so the rest of the block is
    // written back as it was. A failed QCOMPARE returns from this helper only. The calling test
    // goes on, though it is marked as failed.
    void setBasic(int hwAccel, int multiThread, int playMode)
    {
        BasicConfig basic;
        QCOMPARE(getSysConfig(CfgBasic, &basic), 0);
        basic[BasicHwAccel] = hwAccel;
        basic[BasicMultiThreadDecode] = multiThread;
        basic[BasicPlayMode] = playMode;
        QCOMPARE(setSysConfig(CfgBasic, &basic), 0);
    }

private slots:
    void initTestCase()
    {
        SystemConfigStore::instance().setApplicationFolder(m_dir.path());
        const int loaded = loadSysConfig(m_dir.path());
        // A nonzero result is accepted as long as it does not mean an unusable database, since the
        // temporary folder starts out empty.
        QVERIFY2(loaded == 0 || !SystemConfigStore::isUnusableDatabase(loaded), QByteArray::number(loaded));
        setPlayerOptionCalls(&kRecording);
        setPlayerOptionsLoginType([] { return g_loginType; });
    }
    void cleanupTestCase()
    {
        // Both hooks point at things in this file, so they are withdrawn once the tests are done.
        setPlayerOptionCalls(nullptr);
        setPlayerOptionsLoginType(nullptr);
    }

    void errorText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("appendCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("memory") << -100 << true << "Memory allocation failed";
        QTest::newRow("network") << -102 << true << "The network is unstable, please try again";
        QTest::newRow("password") << -105 << true
                                  << "Wrong cloud platform account password, please recover it with the Pavolen App";
        QTest::newRow("timeout") << -108 << true << "The log-in server timed out, please try again";
        QTest::newRow("not registered") << -122 << true
                                        << "The cloud platform account is not registered, please register it with "
                                           "the Pavolen App";
        // No text exists for -5, so the general one is used, and the code is added only when asked
        // for.
        QTest::newRow("unknown with code") << -5 << true << "Unknown error(-5)";
        QTest::newRow("unknown without code") << -5 << false << "Unknown error";
        // Zero never gets a number, even with appendCode set, whereas 7 in the next row gives
        // "Unknown error(7)".
        QTest::newRow("zero") << 0 << true << "Unknown error";
        QTest::newRow("positive") << 7 << true << "Unknown error(7)";
    }
    void errorText()
    {
        QFETCH(int, code);
        QFETCH(bool, appendCode);
        QFETCH(QString, text);
        QCOMPARE(getErrorText(code, appendCode), text);
    }

    void versionStoppedCarriesALink()
    {
        // The host holds a quote and a tag on purpose: put into the link unchanged, it would end
        // the href attribute and start an element of its own.
        setClientDownloadHost(QStringLiteral("https://dl.test\"><script>"));
        const QString text = getErrorText(-228, true);
        QVERIFY(text.startsWith("The version has stopped maintenance. Please go to <a href=\""));
        QVERIFY(text.contains("/cient-software.html\">the official website</a> to download the latest version"));
        QVERIFY(!text.contains("<script>")); // a host setting cannot break out of the link
        // An empty host brings back the default address, which the next check shows. It also keeps
        // the odd host from reaching later tests.
        setClientDownloadHost(QString());
        QVERIFY(getErrorText(-228, true).contains("href=\"http://127.0.0.1/cient-software.html\""));
    }

    void previewFull_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("full");
        // The code doubles as the row name, so a failure report shows which one it was. The second
        // loop holds near neighbours such as -9 and -100 that must give an empty text.
        for (int c : {-7, -8, -14, -101})
            QTest::addRow("%d", c) << c << true;
        for (int c : {0, -1, -9, -100})
            QTest::addRow("%d", c) << c << false;
    }
    void previewFull()
    {
        QFETCH(int, code);
        QFETCH(bool, full);
        QCOMPARE(previewFullText(code), full ? QStringLiteral("The current number of previews is full") : QString());
    }

    void dataPlan_data()
    {
        QTest::addColumn<int>("remind");
        QTest::addColumn<int>("isBinder");
        QTest::addColumn<int>("comboType");
        QTest::addColumn<QString>("text");
        // A combo type of 1 wins over the remind value: 4 would otherwise give the text about few
        // days left, as it does below with combo type 0.
        QTest::newRow("combo first") << 4 << 1 << 1 << "The current package does not support pavolen client usage";
        QTest::newRow("not activated, binder")
            << 2 << 1 << 0 << "The traffic package is not activated. Activate the traffic package first";
        QTest::newRow("not activated, shared")
            << 1 << 0 << 0 << "The device is not activated. Contact the administrator to activate the device";
        QTest::newRow("low data") << 3 << 1 << 0 << "Insufficient remaining data of package (less than 300M)";
        QTest::newRow("few days") << 4 << 0 << 0 << "Less than 7 days left in package (less than 7 days)";
        QTest::newRow("no plan") << 5 << 1 << 2 << "No in use data plan, please recharge before use";
        QTest::newRow("fine") << 0 << 1 << 0 << "";
        QTest::newRow("unknown") << 9 << 1 << 0 << "";
    }
    void dataPlan()
    {
        QFETCH(int, remind);
        QFETCH(int, isBinder);
        QFETCH(int, comboType);
        QFETCH(QString, text);
        QCOMPARE(dataPlanStatusText(remind, isBinder, comboType), text);
    }

    void buttonSkin()
    {
        setSkinApplicationFolder(QStringLiteral("/opt/pavolen"));
        QPushButton button;
        // Starts from a policy that accepts focus, so the NoFocus found afterwards must come from
        // setButtonSkin().
        button.setFocusPolicy(Qt::StrongFocus);
        setButtonSkin(&button, SkinMainWindow, "a.png", "b.png", "c.png");
        // Compares the whole style sheet, so spaces, order and the spelling of the folder all
        // count. The three pictures are used, in turn, for the normal, pressed and hover states.
        QCOMPARE(button.styleSheet(),
                 QStringLiteral("QPushButton {border-image:url(/opt/pavolen/Skin/Default/MainWinodw/a.png); "
                                "font-size:12px;} QPushButton:hover:pressed {border-image:url("
                                "/opt/pavolen/Skin/Default/MainWinodw/b.png);font-size:12px;} "
                                "QPushButton:hover:!pressed {border-image:url("
                                "/opt/pavolen/Skin/Default/MainWinodw/c.png);font-size:12px;} "));
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        // These three lines look at a different folder and a different picture position each: x, y
        // and z.
        QVERIFY(buttonSkinStyleSheet(SkinLogin, "x", "y", "z").contains("/opt/pavolen/Skin/Default/Login/x)"));
        QVERIFY(buttonSkinStyleSheet(SkinPlayback, "x", "y", "z").contains("/Skin/Default/Playback/y)"));
        QVERIFY(buttonSkinStyleSheet(SkinPtz, "x", "y", "z").contains("/Skin/Default/PTZ/z)"));
        // For a kind with no folder, here 7, the picture name is used exactly as given.
        QVERIFY(buttonSkinStyleSheet(7, "x.png", "y", "z").startsWith("QPushButton {border-image:url(x.png); "));
        // Passes simply by returning: a null button has to be ignored.
        setButtonSkin(nullptr, 0, "a", "b", "c");
        // An empty folder falls back to the application's own directory and undoes the setting
        // made at the top.
        setSkinApplicationFolder(QString());
        QCOMPARE(skinApplicationFolder(), QCoreApplication::applicationDirPath());
    }

    void playerOptions_data()
    {
        QTest::addColumn<int>("hwAccel");
        QTest::addColumn<int>("multiThread");
        QTest::addColumn<int>("playMode");
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("hwMode");
        QTest::addColumn<int>("threadMode");
        QTest::addColumn<int>("playModeOut");
        // Stored and passed values differ: hardware decoding on gives 1 and off gives 2, while
        // multi-threading off gives 1 and on gives 2. The play mode goes through unchanged.
        QTest::newRow("hardware, one thread, real time") << 1 << 0 << 2 << 0 << 1 << 1 << 2;
        QTest::newRow("software, threads, delay") << 0 << 1 << 0 << 0 << 2 << 2 << 0;
        // Log-in type 1 overrides the stored play mode 2 with 0. The other two options still
        // follow the settings.
        QTest::newRow("platform plays mode 0 whatever is stored") << 0 << 1 << 2 << 1 << 2 << 2 << 0;
    }
    void playerOptions()
    {
        QFETCH(int, hwAccel);
        QFETCH(int, multiThread);
        QFETCH(int, playMode);
        QFETCH(int, loginType);
        setBasic(hwAccel, multiThread, playMode);
        g_loginType = loginType;
        g_calls.clear();
        applyHwAccelSetting(5);
        applyMultiThreadDecodeSetting(5);
        applyPlayModeSetting(5);
        // Put back before the comparisons, because a failed one leaves the function at once and
        // would hand the value on to the next row.
        g_loginType = 0;
        QCOMPARE(g_calls.size(), 3);
        QCOMPARE(g_calls[0].which, 0);
        QCOMPARE(g_calls[1].which, 1);
        // QTEST compares with the column of that name in the current row, which is why those three
        // columns are not fetched above.
        QTEST(g_calls[0].mode, "hwMode");
        QTEST(g_calls[1].mode, "threadMode");
        QTEST(g_calls[2].mode, "playModeOut");
        QCOMPARE(g_calls[2].which, 2);
        QCOMPARE(g_calls[2].port, 5);
    }

    void deviceKeys_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("channel");
        QTest::newRow("channel") << QByteArray("1234-CH-2") << "1234" << true;
        QTest::newRow("long key without channel") << QByteArray(30, 'k') << QString(30, QLatin1Char('k')) << false;
        // A long cloud id keeps its full length: cutting it would find no record.
        QTest::newRow("long key with channel")
            << QByteArray(QByteArray(30, 'n') + "-CH-3") << QString(30, QLatin1Char('n')) << true;
        // The cut is made at the first "-CH-", so everything after A is dropped, including the
        // second suffix.
        QTest::newRow("first suffix counts") << QByteArray("A-CH-1-CH-2") << "A" << true;
        QTest::newRow("empty") << QByteArray("") << "" << false;
        QTest::newRow("lower case is no suffix") << QByteArray("A-ch-1") << "A-ch-1" << false;
    }
    void deviceKeys()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, device);
        QFETCH(bool, channel);
        QCOMPARE(deviceIdWithoutChannel(key.constData()), device);
        QCOMPARE(hasChannelSuffix(key.constData()), channel);
    }

    void keysAndKindsOfNothing()
    {
        QCOMPARE(deviceIdWithoutChannel(nullptr), QString());
        QVERIFY(!hasChannelSuffix(nullptr));
        const int32_t *none = nullptr;
        QVERIFY(!isCameraKind(none));
        // Codes 0 and 2 are the LAN and platform cameras of the table in playerDeviceKinds_data().
        // A null pointer counts as no camera.
        for (int32_t k : {0, 2})
            QVERIFY(isCameraKind(&k));
        for (int32_t k : {1, 3, 5, 6, 7, -1})
            QVERIFY(!isCameraKind(&k));
    }

    void playerDeviceKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("feature");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("nvr");
        QTest::newRow("LAN camera") << 0 << qint64(0) << false << false;
        QTest::newRow("LAN dual-lens camera") << 0 << qint64(1) << true << false;
        // Only the lowest feature bit marks a second lens: 0x7 has it set among others, while 2 in
        // the next row does not.
        QTest::newRow("platform dual-lens camera, other bits too") << 2 << qint64(0x7) << true << false;
        QTest::newRow("feature bit 1 alone is no second lens") << 2 << qint64(2) << false << false;
        QTest::newRow("LAN NVR") << 1 << qint64(0) << false << true;
        // The device type decides first: an NVR or video server with the lens bit set is still not
        // a dual-lens camera.
        QTest::newRow("platform NVR with the lens bit") << 3 << qint64(1) << false << true;
        QTest::newRow("video server") << 5 << qint64(1) << false << false;
    }
    void playerDeviceKinds()
    {
        // A type local to this function is enough, since the helpers use only the type and feature
        // members of whatever the shared pointer holds.
        struct Device
        {
            int32_t type;
            int64_t feature;
        };
        QFETCH(int, type);
        QFETCH(qint64, feature);
        const auto device = std::make_shared<Device>(Device{type, feature});
        QTEST(isDualChannelPlayerDevice(device), "dual");
        QTEST(isNvrPlayerDevice(device), "nvr");
        // An empty pointer must give false from both helpers, without being followed.
        const std::shared_ptr<Device> none;
        QVERIFY(!isDualChannelPlayerDevice(none));
        QVERIFY(!isNvrPlayerDevice(none));
    }
};

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
