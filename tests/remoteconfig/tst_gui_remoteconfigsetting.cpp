// The configuration dialog's own logic without a device: the capability
// record, the document builder, the page base, the geometry, the page
// factory's table and the dispatcher's bad input, on the offscreen platform.
#include "configtextbuilder.h"
#include "devicecapability.h"
#include "hrx_wait_widge.h"
#include "mediapages.h"
#include "networkpages.h"
#include "pagetable.h"
#include "nw_networkstatus_widget.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "remotecfg_widget.h"
#include "remoteconfiggeometry.h"
#include "remoteconfigsetting.h"

#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <cstring>

namespace {

// The text goes into the attribute as it is, without escaping, so a test can pass markup such as
// "&amp;lt;" and must not pass a bare quote.
QByteArray capabilityAnswer(const QByteArray &config)
{
    return "<RESPONSE_PARAM SystemConfigString=\"" + config + "\" />";
}

// Handles no simulator knows: every request of these tests fails at once.
constexpr int64_t kHandle = 9001;

// The network status page, counting the answers it is given.
class CountingStatusPage : public NW_NetWorkStatus_Widget
{
    Q_OBJECT
public:
    using NW_NetWorkStatus_Widget::NW_NetWorkStatus_Widget;
    // Has the signature the page table expects of a creator, so it can take the place of the one
    // registered for page 100. The capability record is not needed.
    static RemoteCfg_Widget *create(QWidget *parent, DeviceCapability *) { return new CountingStatusPage(parent); }
    int refreshCount() const { return m_refreshes; }
public slots:
    void onRefreshUI()
    {
        // Counts before handing on to the real page, so the page still refreshes as usual while
        // the test watches it.
        ++m_refreshes;
        NW_NetWorkStatus_Widget::onRefreshUI();
    }

private:
    int m_refreshes = 0;
};

} // namespace

// The tests share the global capability map, under one handle, and the dialog member. Both are
// reset after every test function and data row, so no row depends on the one before it.
class TestGuiRemoteConfigSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void capabilityFlags_data();
    void capabilityFlags();
    void capabilityNullAndAlgorithms();
    void builderForms_data();
    void builderForms();
    void pageBase();
    void geometry_data();
    void geometry();
    void titlesKeysAndDrag();
    void factory_data();
    void factory();
    void badInput();
    void ptzConfig();

private:
    RemoteConfigSetting *open(const QByteArray &config, int channel = -1, const QByteArray &algorithms = {});
    // Owns the dialog opened last. Another call of open() destroys the one before, so a pointer it
    // returned earlier must not be used any more.
    std::unique_ptr<RemoteConfigSetting> m_dialog;
};

void TestGuiRemoteConfigSetting::initTestCase()
{
    // Message boxes are answered with 1 by this responder, as nobody is there to click on the
    // offscreen platform and a waiting box would stall the run.
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
}

void TestGuiRemoteConfigSetting::cleanup()
{
    // The dialog goes before the record of its handle, so it never lives on without the entry it
    // was bound to.
    m_dialog.reset();
    deviceCapabilityMap().remove(kHandle);
}

RemoteConfigSetting *TestGuiRemoteConfigSetting::open(const QByteArray &config, int channel,
                                                      const QByteArray &algorithms)
{
    DeviceCapability c;
    c.parseSystemConfig(kHandle, capabilityAnswer(config).constData());
    // With no list given the parser is not called at all, and the record keeps the algorithm state
    // it was constructed with.
    if (!algorithms.isEmpty())
        c.parseAlgorithmList(kHandle, algorithms.constData());
    // The record must be in the map before the dialog is bound, since the pages made and
    // registered depend on it.
    deviceCapabilityMap().insert(kHandle, c);
    m_dialog = std::make_unique<RemoteConfigSetting>(nullptr, kHandle, channel);
    // Fixes the dialog at 910 by 528 whatever the real screen is. It comes before the binding,
    // which creates the widgets, and the mouse positions used in the drag test rely on it.
    m_dialog->setGeometry(remoteConfigGeometry(QRect(0, 0, 1366, 728)));
    m_dialog->setDevice(kHandle, channel);
    return m_dialog.get();
}

void TestGuiRemoteConfigSetting::capabilityFlags_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QStringList>("clear");
    QTest::addColumn<int>("starlight");
    // Five flags are on without being named; the row with the "no_" flags shows how each of them
    // is switched off.
    QTest::newRow("empty: five defaults") << QByteArray() << QStringList{"ddns", "adsl", "platform", "record", "log"}
                                          << QStringList{"audio_support", "picture_capture", "no_log"} << 0;
    // Keys are found anywhere in the text: "iot_ptz_control" contains "ptz_control", so that flag
    // is set too, while "iot_ptz_track" does not occur and stays clear.
    QTest::newRow("substring") << QByteArray("iot_ptz_control") << QStringList{"ptz_control"}
                               << QStringList{"iot_ptz_track"} << 0;
    QTest::newRow("no_picture_capture wins") << QByteArray("picture_capture,no_picture_capture")
                                             << QStringList{"no_picture_capture"} << QStringList{"picture_capture"} << 0;
    // The plain key is part of the negative one, so a substring search alone would set
    // picture_capture here. The negative form has to win even when it stands by itself.
    QTest::newRow("only no_picture_capture") << QByteArray("no_picture_capture") << QStringList{}
                                             << QStringList{"picture_capture"} << 0;
    QTest::newRow("no_ flags") << QByteArray("no_ddns,no_adsl,no_platform,no_record,no_log")
                               << QStringList{"no_ddns", "no_log"}
                               << QStringList{"ddns", "adsl", "platform", "record", "log"} << 0;
    QTest::newRow("base starlight") << QByteArray("BASE_STARLIGHT_ADD") << QStringList{"BASE_STARLIGHT_ADD"}
                                    << QStringList{} << 1;
    // The level is a number, not a flag: 1 for the base key, 2 for the super key, and the higher
    // one holds when both are present.
    QTest::newRow("super wins") << QByteArray("SUPER_STARLIGHT_ADD,BASE_STARLIGHT_ADD") << QStringList{}
                                << QStringList{} << 2;
    // The upper-case "AUDIO_SUPPORT" does not set the lower-case key, while the two keys run
    // together behind it are both found.
    QTest::newRow("case-sensitive, no separators") << QByteArray("AUDIO_SUPPORTvideo_maskHWCFG_INFO_IOT")
                                                   << QStringList{"video_mask", "HWCFG_INFO_IOT"}
                                                   << QStringList{"audio_support", "HWCFG_INFO_IPC"} << 0;
    // The key stands behind 100000 other characters, so a fixed buffer or a length limit in the
    // parser would lose it.
    QTest::newRow("long string") << QByteArray(100000, 'x') + "gpio_input" << QStringList{"gpio_input"}
                                 << QStringList{"gpio_output"} << 0;
    QTest::newRow("markup in the value") << QByteArray("a&amp;b&lt;audio_support") << QStringList{"audio_support"}
                                         << QStringList{} << 0;
}

void TestGuiRemoteConfigSetting::capabilityFlags()
{
    QFETCH(QByteArray, config);
    QFETCH(QStringList, set);
    QFETCH(QStringList, clear);
    QFETCH(int, starlight);
    DeviceCapability c;
    // Pins the size of the key table, so adding or dropping a key has to be matched here.
    QCOMPARE(DeviceCapability::keyCount(), 91);
    QCOMPARE(c.parseSystemConfig(-5, capabilityAnswer(config).constData()), 0);
    // A negative handle is stored as given; the parser does not treat it as invalid.
    QCOMPARE(c.loginHandle, int64_t(-5));
    for (const QString &key : set)
        QVERIFY2(*c.flag(qPrintable(key)) == 1, qPrintable(key));
    for (const QString &key : clear)
        QVERIFY2(*c.flag(qPrintable(key)) == 0, qPrintable(key));
    QCOMPARE(c.starlightLevel, starlight);
}

void TestGuiRemoteConfigSetting::capabilityNullAndAlgorithms()
{
    DeviceCapability c;
    c.parseSystemConfig(3, capabilityAnswer("audio_support").constData());
    // Kept for comparison: a null text must return -1 before anything is written, so the handle
    // stays 3 and does not become 7.
    const DeviceCapability before = c;
    QCOMPARE(c.parseSystemConfig(7, nullptr), -1);
    QCOMPARE(c.parseAlgorithmList(7, nullptr), -1);
    QCOMPARE(c.loginHandle, before.loginHandle);
    QCOMPARE(c.audio_support, uint8_t(1));

    // Malformed text is an empty document: nothing found, nothing lost.
    QCOMPARE(c.parseSystemConfig(3, "<RESPONSE_PARAM SystemConfigString=\"video_mask"), 0);
    // The cut-off text names video_mask, but its element never closes, so the flag is not set.
    // audio_support is still there from the first parse, which shows that parsing adds to a record
    // and does not reset it.
    QCOMPARE(c.video_mask, uint8_t(0));
    QCOMPARE(c.audio_support, uint8_t(1));
    // Flags found in either of two elements.
    c.parseSystemConfig(3, "<RESPONSE_PARAM SystemConfigString=\"gpio_input\"/><RESPONSE_PARAM "
                           "SystemConfigString=\"video_mask\"/><OTHER SystemConfigString=\"wifi_ap\"/>");
    // Both RESPONSE_PARAM elements count although the text has no single root, while the same
    // attribute on an element of another name is ignored.
    QVERIFY(c.gpio_input && c.video_mask && !c.wifi_ap);

    c.parseAlgorithmList(3, "<Algorithms><ls><algorithmId>ha</algorithmId><install>1</install></ls></Algorithms>");
    // The identifier is matched by case, so "ha" does not count even with install at 1. The two
    // steps after it show that "HA" needs an install value of 1 as well.
    QCOMPARE(c.algorithmHAInstalled, uint8_t(0));
    c.parseAlgorithmList(3, "<Algorithms><ls><algorithmId>HA</algorithmId><install>0</install></ls></Algorithms>");
    QCOMPARE(c.algorithmHAInstalled, uint8_t(0));
    c.parseAlgorithmList(3, "<Algorithms><ls><algorithmId>HA</algorithmId><install>1</install></ls></Algorithms>");
    QCOMPARE(c.algorithmHAInstalled, uint8_t(1));
    // Never cleared.
    c.parseAlgorithmList(3, "<Algorithms/>");
    QCOMPARE(c.algorithmHAInstalled, uint8_t(1));
}

void TestGuiRemoteConfigSetting::builderForms_data()
{
    QTest::addColumn<int>("lineEnd");
    QTest::addColumn<bool>("finalBreak");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("golden");
    // The exact bytes matter: the root's name, then one attribute to a line, then the closing mark
    // on a line of its own, with no break after it unless finalBreak asks for one.
    QTest::newRow("LF") << int(ConfigTextBuilder::LF) << false << QStringLiteral("1")
                        << QByteArray("<LANConfig\nMacAddress=\"1\"\nDHCP=\"0\"\n/>");
    QTest::newRow("CRLF with break") << int(ConfigTextBuilder::CRLF) << true << QStringLiteral("1")
                                     << QByteArray("<LANConfig\r\nMacAddress=\"1\"\r\nDHCP=\"0\"\r\n/>\r\n");
    // The value holds all five characters XML reserves, and each must come out as its entity, or
    // the quote would end the attribute early.
    QTest::newRow("escaped") << int(ConfigTextBuilder::LF) << false << QStringLiteral("<a&b\"c'd>")
                             << QByteArray("<LANConfig\nMacAddress=\"&lt;a&amp;b&quot;c&apos;d&gt;\"\nDHCP=\"0\"\n/>");
    QTest::newRow("UTF-8") << int(ConfigTextBuilder::LF) << false << QString::fromUtf8("门")
                           << QByteArray("<LANConfig\nMacAddress=\"\xe9\x97\xa8\"\nDHCP=\"0\"\n/>");
}

void TestGuiRemoteConfigSetting::builderForms()
{
    QFETCH(int, lineEnd);
    QFETCH(bool, finalBreak);
    QFETCH(QString, value);
    QFETCH(QByteArray, golden);
    ConfigTextBuilder builder("LANConfig", ConfigTextBuilder::LineEnd(lineEnd), finalBreak);
    // add() returns the builder, so calls can be chained, and the attributes appear in the order
    // of the calls. The number 0 is written as the text "0".
    builder.add("MacAddress", value).add("DHCP", 0);
    QCOMPARE(builder.text(), golden);
}

void TestGuiRemoteConfigSetting::pageBase()
{
    RemoteCfg_Widget fresh;
    QCOMPARE(fresh.m_title, QString());
    QCOMPARE(fresh.m_channel, -1);
    // The base page accepts null and reports success, as does the wait page; a page that keeps a
    // copy of the record reports -1 for it.
    QCOMPARE(fresh.setDeviceInfo(nullptr), 0);

    HRX_Wait_Widge wait(nullptr);
    QCOMPARE(wait.text(), QStringLiteral("Get System Config Information..."));
    QCOMPARE(wait.setDeviceInfo(nullptr), 0);

    // A page that keeps a copy: null changes nothing; the second record wins,
    // with both stream handles cleared and the view lists kept.
    NW_Ethernet_Widget page(nullptr, nullptr);
    QCOMPARE(page.setDeviceInfo(nullptr), -1);
    QVERIFY(!page.deviceInfo());
    DeviceCapability first;
    first.parseSystemConfig(1, capabilityAnswer("audio_support").constData());
    first.streamSlots[0].streamHandle = 11;
    DeviceCapability second;
    second.parseSystemConfig(2, capabilityAnswer("video_mask").constData());
    second.streamSlots[0].streamHandle = 21;
    second.streamSlots[1].streamHandle = 22;
    // Any object will do as a view, as only the number of entries in the list is compared.
    QObject view;
    second.streamSlots[1].lstStreamWnd.append(&view);
    std::strcpy(second.name, "Gate");
    QCOMPARE(page.setDeviceInfo(&first), 0);
    QCOMPARE(page.setDeviceInfo(&second), 0);
    QVERIFY(page.deviceInfo());
    QCOMPARE(page.deviceInfo()->loginHandle, int64_t(2));
    // The second record replaces the first as a whole: video_mask comes from the second, and
    // audio_support, set only in the first, is gone.
    QVERIFY(page.deviceInfo()->video_mask && !page.deviceInfo()->audio_support);
    QCOMPARE(QByteArray(page.deviceInfo()->name), QByteArray("Gate"));
    QCOMPARE(page.deviceInfo()->streamSlots[0].streamHandle, int64_t(0));
    QCOMPARE(page.deviceInfo()->streamSlots[1].streamHandle, int64_t(0));
    QCOMPARE(page.deviceInfo()->streamSlots[1].lstStreamWnd.size(), 1);
    // The handles are cleared in the page's copy alone; the caller's record keeps its 22.
    QCOMPARE(second.streamSlots[1].streamHandle, int64_t(22));
}

void TestGuiRemoteConfigSetting::geometry_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("dialog");
    QTest::addColumn<QSize>("tree");
    QTest::addColumn<QSize>("stack");
    // The dialog starts at a sixth of the width, 1366 / 6 = 227, takes two thirds of it, 910, and
    // leaves 200 of the height, 528. The tree gets a fifth of the dialog's width, 182, and its
    // height less 20; the stack is 50 higher than the dialog.
    QTest::newRow("1366x728") << QRect(0, 0, 1366, 728) << QRect(227, 100, 910, 528) << QSize(182, 508)
                              << QSize(708, 578);
    // The same size on a screen further right: the left edge of the available area is added to the
    // position and nothing else changes.
    QTest::newRow("second screen") << QRect(1366, 0, 1366, 728) << QRect(1366 + 227, 100, 910, 528)
                                   << QSize(182, 508) << QSize(708, 578);
    // Two thirds of 1920 would be 1280, but the expected dialog is 1024 by 720, centred across:
    // (1920 - 1024) / 2 = 448.
    QTest::newRow("1920x1040") << QRect(0, 0, 1920, 1040) << QRect(448, 120, 1024, 720) << QSize(204, 700)
                               << QSize(796, 770);
    // 90 - 200 is negative, so the height has to stop at 0, and the tree's height with it, instead
    // of giving an invalid rectangle.
    QTest::newRow("tiny") << QRect(0, 0, 120, 90) << QRect(20, 100, 80, 0) << QSize(16, 0) << QSize(44, 50);
}

void TestGuiRemoteConfigSetting::geometry()
{
    QFETCH(QRect, available);
    QFETCH(QRect, dialog);
    QFETCH(QSize, tree);
    QFETCH(QSize, stack);
    QCOMPARE(remoteConfigGeometry(available), dialog);
    RemoteConfigSetting d(nullptr, kHandle, -1);
    d.setGeometry(dialog);
    // No record is stored for the handle here, and binding succeeds all the same. The dialog has
    // its size by now and is never shown, so tree and stack must be sized during the binding.
    QCOMPARE(d.setDevice(kHandle, -1), 0);
    QCOMPARE(d.treeView()->size(), tree);
    QCOMPARE(d.stackedWidget()->size(), stack);
}

void TestGuiRemoteConfigSetting::titlesKeysAndDrag()
{
    for (const auto &row : {qMakePair(-1, QStringLiteral("Remote Config")),
                            qMakePair(0, QStringLiteral("Remote Config [Gun-Channel]")),
                            qMakePair(1, QStringLiteral("Remote Config [Ball-Channel]"))}) {
        // Each round replaces the dialog of the one before, so this pointer is good for one round
        // only and is fetched anew after the loop.
        RemoteConfigSetting *d = open("audio_support", row.first);
        QCOMPARE(d->titleText(), row.second);
        QCOMPARE(d->channel(), row.first);
    }
    RemoteConfigSetting *d = m_dialog.get();
    // Binding the same handle again changes nothing.
    const QMap<int, QWidget *> pages = d->pageMap();
    // The loop left the dialog of channel 1, and this call passes 0. The map must still hold the
    // very same widgets, so nothing was built again.
    QCOMPARE(d->setDevice(kHandle, 0), 0);
    QCOMPARE(d->pageMap(), pages);

    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // A plain QDialog closes on Escape, and Enter may press its default button; this dialog has to
    // stay open for all three keys.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(d, key);
        QVERIFY(d->isVisible());
    }
    // The title band drags the dialog; the body does not.
    const QPoint start = d->pos();
    QTest::mousePress(d, Qt::LeftButton, {}, QPoint(300, 5));
    // Built by hand so that the event carries the left button as held and a matching global
    // position. The pointer goes from (300, 5) to (340, 25), hence the move by (40, 20) expected
    // below.
    QMouseEvent move(QEvent::MouseMove, QPoint(340, 25), d->mapToGlobal(QPoint(340, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &move);
    QTest::mouseRelease(d, Qt::LeftButton, {}, QPoint(340, 25));
    QCOMPARE(d->pos(), start + QPoint(40, 20));
    // This press is 300 pixels down, well below the title band. The release before it ended the
    // first drag, so the position must stay where that drag left it.
    QTest::mousePress(d, Qt::LeftButton, {}, QPoint(300, 300));
    QMouseEvent move2(QEvent::MouseMove, QPoint(310, 310), d->mapToGlobal(QPoint(310, 310)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &move2);
    QCOMPARE(d->pos(), start + QPoint(40, 20));

    // Escape was swallowed; the close button closes it and collapses the tree.
    d->treeView()->expandAll();
    d->onCloseBtnClick();
    QVERIFY(!d->isVisible());
    // The whole tree was expanded just before, so finding the first group closed proves that the
    // close handler collapsed it.
    QVERIFY(!d->treeView()->isExpanded(d->treeView()->model()->index(0, 0)));
}

void TestGuiRemoteConfigSetting::factory_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("algorithms");
    // List the ids in ascending order: they are compared with the keys of a QMap, which come out
    // sorted.
    QTest::addColumn<QList<int>>("registered");
    QTest::addColumn<QStringList>("groups");
    // Ids for which page() must return null. A page can also exist without being registered, so an
    // id missing from the registered list does not belong here by that alone.
    QTest::addColumn<QList<int>>("notCreated");
    const QList<int> base = {100, 101, 108, 201, 300, 301, 302, 304, 305, 308, 500, 501, 502, 503, 504, 505, 506, 700};
    QTest::newRow("audio_support alone")
        << QByteArray("audio_support") << QByteArray() << base
        << QStringList{"Network Setup", "Media Setup", "Smart Analyze", "System Setup"}
        << QList<int>{252, 253, 254, 255, 256, 257, 258};
    // The "-" is no capability text but tells the test to remove the record altogether. Against
    // the row above, pages 304 and 305 are no longer registered, and only 252 and 257 must be
    // missing.
    QTest::newRow("no capability entry") << QByteArray("-") << QByteArray()
                                         << QList<int>{100, 101, 108, 201, 300, 301, 302, 308, 500, 501, 502, 503,
                                                       504, 505, 506, 700}
                                         << QStringList{"Network Setup", "Media Setup", "Smart Analyze",
                                                        "System Setup"}
                                         << QList<int>{252, 257};
    // Against the row without a record, 201 and 503 drop out, 256 comes in, and the group
    // "Hardware setup" appears.
    QTest::newRow("humanoid alarm, IoT")
        << QByteArray("iot_humanoid_alarm,HWCFG_INFO_IOT,no_log") << QByteArray()
        << QList<int>{100, 101, 108, 256, 300, 301, 302, 308, 500, 501, 502, 504, 505, 506, 700}
        << QStringList{"Network Setup", "Media Setup", "Smart Analyze", "System Setup", "Hardware setup"}
        << QList<int>{252, 253, 254, 255, 257, 258};
    // The algorithm is listed with install at 0, so page 257 is not created although the service
    // is supported; the next row has install at 1 and registers it.
    QTest::newRow("algorithm service without HA")
        << QByteArray("SupportAlgorithmService,p2p_function_config,SUPPORT_GB28181,gpio_input")
        << QByteArray("<Algorithms><ls><algorithmId>HA</algorithmId><install>0</install></ls></Algorithms>")
        << QList<int>{100, 101, 105, 108, 111, 200, 201, 300, 301, 302, 308, 500, 501, 502, 503, 504, 505, 506,
                      700}
        << QStringList{"Network Setup", "Media Setup", "Smart Analyze", "System Setup"} << QList<int>{257};
    QTest::newRow("every smart page")
        << QByteArray("RegionDet_V1,FaceAnalysis,VehicleAnalysis,HumanFormDet_V1,iot_humanoid_alarm,"
                      "SupportAlgorithmService,VehicleCrossDet,picture_capture,video_mask,iot_light_control")
        << QByteArray("<Algorithms><ls><algorithmId>HA</algorithmId><install>1</install></ls></Algorithms>")
        << QList<int>{100, 101, 108, 252, 253, 254, 255, 256, 257, 258, 300, 301, 302, 303, 306, 307, 308, 500,
                      501, 502, 503, 504, 505, 506, 700}
        << QStringList{"Network Setup", "Media Setup", "Smart Analyze", "System Setup"} << QList<int>{};
}

void TestGuiRemoteConfigSetting::factory()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, algorithms);
    QFETCH(QList<int>, registered);
    QFETCH(QStringList, groups);
    QFETCH(QList<int>, notCreated);
    RemoteConfigSetting *d = nullptr;
    // open() always stores a record, so this case repeats its steps without that one.
    if (config == "-") {
        deviceCapabilityMap().remove(kHandle);
        m_dialog = std::make_unique<RemoteConfigSetting>(nullptr, kHandle, -1);
        m_dialog->setGeometry(remoteConfigGeometry(QRect(0, 0, 1366, 728)));
        m_dialog->setDevice(kHandle, -1);
        d = m_dialog.get();
    } else {
        d = open(config, -1, algorithms);
    }
    QCOMPARE(d->pageMap().keys(), registered);
    // page() finds any page that was created, pageMap() only the registered ones, so the two are
    // checked apart.
    for (const int id : notCreated)
        QVERIFY2(!d->page(id), qPrintable(QString::number(id)));
    // Pages that are not registered exist all the same, hidden.
    QVERIFY(d->page(105) && d->page(111) && d->page(200) && d->page(303));
    const QAbstractItemModel *model = d->treeView()->model();
    QStringList shown;
    for (int g = 0; g < model->rowCount(); ++g)
        shown << model->index(g, 0).data().toString();
    QCOMPARE(shown, groups);
    // Every registered page with a group has an item with its title.
    for (const int id : registered) {
        const QModelIndex index = d->pageIndex(id);
        // Page 700 is registered in every row, but it has an item only where its group is shown;
        // elsewhere its index must be invalid.
        if (id == 700 && !groups.contains("Hardware setup")) {
            QVERIFY(!index.isValid());
            continue;
        }
        QVERIFY2(index.isValid(), qPrintable(QString::number(id)));
        QCOMPARE(index.data().toString(), d->page(id)->m_title);
    }
    // The space at the end belongs to the expected title.
    QCOMPARE(d->page(500)->m_title, QStringLiteral("Account manage "));
    if (d->page(255) && d->page(256) && d->page(252)) {
        QCOMPARE(d->page(255)->m_title, QStringLiteral("Humanoid detection"));
        // Two pages share one title, so a page has to be looked up by its id and never by its
        // text.
        QCOMPARE(d->page(256)->m_title, d->page(252)->m_title);
    }
    // The wait page is on show, with the network status page current.
    QCOMPARE(d->shownWidget(), static_cast<QWidget *>(d->waitPage()));
    QCOMPARE(d->waitPage()->text(), QStringLiteral("Get System Config Information..."));
    QCOMPARE(d->currentPage(), d->page(100));
    // The stack holds the registered pages and one more widget, the wait page; pages that exist
    // without being registered are not in it.
    QCOMPARE(d->stackedWidget()->count(), registered.size() + 1);
}

void TestGuiRemoteConfigSetting::badInput()
{
    // Answers before the widgets exist go nowhere.
    {
        // Constructed but never bound: the widgets are made by setDevice(), so the handler has to
        // cope with there being none.
        RemoteConfigSetting unbound(nullptr, kHandle, -1);
        for (const int command : {1026, 1030, 1206, 325, 500, 1027})
            unbound.onConfigResponse(nullptr, uint32_t(command), 0);
        QVERIFY(!unbound.waitPage());
    }
    // Must come before open(), which creates the pages from this table.
    const PageRow::Creator previous = PageTable::replaceCreator(100, &CountingStatusPage::create);
    // The table is shared by the whole program, and a failed check returns from the function
    // early; the guard puts the old creator back on every way out.
    const auto restore = qScopeGuard([&] { PageTable::replaceCreator(100, previous); });
    RemoteConfigSetting *d = open("audio_support,gpio_input");
    auto *status = qobject_cast<CountingStatusPage *>(d->page(100));
    QVERIFY(status);
    // Absent, empty and malformed texts, unknown codes and a result byte of
    // 0x80: the page on show follows the table, nothing breaks.
    d->onConfigResponse(nullptr, 1026, kHandle);
    // This answer has no text, yet it takes the wait page off, puts the status page on show and
    // refreshes it once.
    QCOMPARE(status->refreshCount(), 1);
    QCOMPARE(d->shownWidget(), static_cast<QWidget *>(status));
    for (const char *text : {static_cast<const char *>(nullptr), "", "<", "<RESPONSE_PARAM", "\x80\xff"}) {
        for (const uint32_t code : {202u, 203u, 223u, 305u, 325u, 500u, 501u, 800u, 1002u, 1027u, 1030u, 1031u,
                                    1201u, 1206u, 1402u, 1522u, 1700u, 0x80000000u | 1026u, 0xFFFFFFu, 0u}) {
            d->onConfigResponse(text, code, kHandle);
        }
    }
    // Each of the five texts goes through all the codes and adds one refresh, so 1 + 5 = 6. Plain
    // 1026 is not among those codes, only 1026 with the top byte set to 0x80.
    QCOMPARE(status->refreshCount(), 1 + 5 * 1);
    // Another handle's answers are dropped whole.
    d->onConfigResponse("", 1026, kHandle + 1);
    QCOMPARE(status->refreshCount(), 6);

    // Tree data of another type: a group, a text that reads as a number, a
    // foreign number: nothing happens.
    auto *model = qobject_cast<QStandardItemModel *>(d->treeView()->model());
    QVERIFY(model);
    // Looked up before the item's data is overwritten. The index stays valid throughout, since
    // setting data neither adds nor moves rows.
    const QModelIndex item = d->pageIndex(101);
    d->onTreeViewTreeClicked(model->index(0, 0));
    for (const QVariant &v : {QVariant(QStringLiteral("12345")), QVariant(QStringLiteral("x")),
                              QVariant(quint64(0x1000)), QVariant(QPoint(1, 2))}) {
        // The value is replaced in the role the tree keeps its page data under, and the click must
        // then leave page 100 current.
        model->setData(item, v, Qt::UserRole + 1);
        d->onTreeViewTreeClicked(item);
        QCOMPARE(d->currentPage(), d->page(100));
    }
}

void TestGuiRemoteConfigSetting::ptzConfig()
{
    // The dialog is not bound to a device, as parsing an answer needs none of its widgets.
    RemoteConfigSetting d(nullptr, kHandle, -1);
    const char *answer = "<PTZConfig Protocol=\"PELCO-D\" ComPort=\"1\" BaudRate=\"9600\" DataBits=\"8\" "
                         "StopBits=\"1\" Verify=\"None\" FlowControl=\"None\" BootAction=\"2\" Other=\"x\">"
                         "<AdvanceConfig><FunctionConfig FunctionName=\"Scan\" PresetNumber=\"3\" Function=\"1\"/>"
                         "<Other/><FunctionConfig FunctionName=\"Cruise\"/></AdvanceConfig></PTZConfig>";
    d.parsePtzConfig(answer);
    d.parsePtzConfig(answer);
    const PtzConfigRecord &p = d.ptzConfig();
    QCOMPARE(QStringList({p.Protocol, p.ComPort, p.BaudRate, p.DataBits, p.StopBits, p.Verify, p.FlowControl,
                          p.BootAction}),
             QStringList({"PELCO-D", "1", "9600", "8", "1", "None", "None", "2"}));
    // The answer was parsed twice: the attributes were overwritten, but its two functions were
    // appended each time, 2 + 2 = 4. The Other element between them adds nothing.
    QCOMPARE(p.functions.size(), 4);
    QCOMPARE(p.functions.at(0).FunctionName, QStringLiteral("Scan"));
    QCOMPARE(p.functions.at(0).PresetNumber, QStringLiteral("3"));
    // The second function has no Function attribute, which reads as an empty text and does not
    // keep the entry out of the list.
    QCOMPARE(p.functions.at(1).Function, QString());
    // Another root, an AdvanceConfig that is not the first child, null: unchanged.
    d.parsePtzConfig("<PTZ Protocol=\"X\"/>");
    // The root is right this time but has no Protocol, and the earlier value must survive: a
    // missing attribute does not blank its field.
    d.parsePtzConfig("<PTZConfig><Other/><AdvanceConfig><FunctionConfig FunctionName=\"Z\"/></AdvanceConfig></PTZConfig>");
    d.parsePtzConfig(nullptr);
    QCOMPARE(d.ptzConfig().Protocol, QStringLiteral("PELCO-D"));
    QCOMPARE(d.ptzConfig().functions.size(), 4);
}

// The test creates a QApplication, which the widgets need. The classes with Q_OBJECT are declared
// in this source, so moc's output has to be included after them.
QTEST_MAIN(TestGuiRemoteConfigSetting)
#include "tst_gui_remoteconfigsetting.moc"
