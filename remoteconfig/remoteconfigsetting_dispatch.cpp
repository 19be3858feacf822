// The configuration answers of the dialog's device: the store first, then
// the page on show.
#include "remoteconfigsetting.h"

#include "hrx_wait_widge.h"
#include "pavolenevent.h"
#include "pagewidgets.h"
#include "remotecfg_widget.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStackedWidget>

#include <string>

namespace {

// The result is the store's: 0 when the answer was stored, negative otherwise. Several cases
// ignore it and refresh the page all the same.
int parse(const char *text, int command, int64_t handle)
{
    return RemoteConfigStore::instance().parseResponse(text, command, handle);
}

} // namespace

// Returns the page only while it is the current one, otherwise null; value() yields null for an id
// that was not created. Checking m_stackedWidget here lets callers go on to showPage without a
// check of their own. This guard keeps a late answer from pulling the operator back to a page
// already left.
RemoteCfg_Widget *RemoteConfigSetting::shownPage(int id) const
{
    RemoteCfg_Widget *page = m_pages.value(id);
    return page && page == m_currentPage && m_stackedWidget ? page : nullptr;
}

// Changes the visible widget but not m_currentPage. While the wait page covers page 101,
// m_currentPage still names page 101, so answer 1027 can bring it back.
void RemoteConfigSetting::showPage(RemoteCfg_Widget *page)
{
    m_stackedWidget->setCurrentWidget(page);
}

// Qt looks the slot up by name and by the argument types written in Q_ARG, so a renamed slot or a
// changed parameter type shows up as a warning at run time, not as a compile error. The direct
// connection finishes the slot before returning, so a pointer argument need only live as long as
// the call. The page must not be null.
bool RemoteConfigSetting::callPage(RemoteCfg_Widget *page, const char *method, QGenericArgument a0,
                                   QGenericArgument a1)
{
    if (QMetaObject::invokeMethod(page, method, Qt::DirectConnection, a0, a1))
        return true;
    qWarning("RemoteConfigSetting: %s has no %s", page->metaObject()->className(), method);
    return false;
}

// Refreshes before raising the page, so that it comes up with the new values. When the page is not
// on show nothing happens here, and what was parsed stays in the store.
void RemoteConfigSetting::refreshAndShow(int id, const char *method)
{
    if (RemoteCfg_Widget *page = shownPage(id)) {
        callPage(page, method);
        showPage(page);
    }
}

// Hands the page the raw text instead of leaving it to read the store. The pointer is borrowed
// from the answer, so a page must copy whatever it wants to keep.
void RemoteConfigSetting::refreshTextAndShow(int id, const char *method, const char *text, int command)
{
    if (RemoteCfg_Widget *page = shownPage(id)) {
        callPage(page, method, Q_ARG(const char *, text), Q_ARG(int, command));
        showPage(page);
    }
}

void RemoteConfigSetting::startPreviewAndRepaint(RemoteCfg_Widget *page)
{
    callPage(page, "startPreview");
    update();
}

// Splits the code and routes by command: 0xFF000145 gives command 325 with result -1, and
// 0x00000145 gives 325 with result 0. A dialog whose own handle is 0 accepts every device's
// answers.
void RemoteConfigSetting::onConfigResponse(const char *answer, uint32_t code, int64_t loginHandle)
{
    // Another device's answer is not this dialog's (its 1206 or 1002 must
    // not reboot this camera).
    if (m_loginHandle != 0 && loginHandle != m_loginHandle)
        return;
    // Set after the handle check, so another device's answer does not overwrite it. It keeps the
    // whole code, result byte included.
    m_lastCode = int(code);
    const int command = int(code & 0xFFFFFF);
    // The cast to int8_t gives the byte its sign. Without it 0xFF would read as 255, and the test
    // for a negative result in restartNetworkWait would miss the failure.
    const int result = int(int8_t(code >> 24));
    const char *text = answer ? answer : "";

    switch (command) {
    case 202: refreshTextAndShow(501, "onRefreshUI", text, 202); break;
    case 203: refreshTextAndShow(500, "onRefreshUI", text, 206); break;
    case 204: refreshTextAndShow(503, "onRefreshUI", text, 204); break;
    case 205: refreshTextAndShow(502, "onRefreshUI", text, 205); break;
    case 206: refreshTextAndShow(505, "onRefreshUI", text, 206); break;
    // Carries no values for the page: it asks the device for 203 again, and that answer refreshes
    // page 500.
    case 223:
        if (shownPage(500))
            RemoteConfigHelper::instance().getQXLocDVRConfig(m_loginHandle, 203, nullptr, m_channel);
        break;
    case 305: parse(text, command, loginHandle); refreshAndShow(101); break;
    case 315: parse(text, command, loginHandle); refreshAndShow(105); break;
    case 316: parse(text, command, loginHandle); refreshAndShow(111); break;
    // Answers 325, 335, 336 and 620 acknowledge saves of the pages that 305, 315, 316 and 600
    // fill, hence the same page ids.
    case 325: restartNetworkWait(101, result); break;
    case 326: qDebug("qvd 设置wifi ok"); break;
    case 335: restartNetworkWait(105, result); break;
    case 336: restartNetworkWait(111, result); break;
    // Unlike most cases, the pages are refreshed only when the parser returns 0.
    case 500:
        if (parse(text, command, loginHandle) == 0)
            dispatchMediaConfig();
        break;
    case 501: parse(text, command, loginHandle); dispatchVideo(); break;
    case 600: parse(text, command, loginHandle); refreshAndShow(108); break;
    case 620: restartNetworkWait(108, result); break;
    case 700: parse(text, command, loginHandle); break;
    case 800:
        if (parse(text, command, loginHandle) < 0)
            break;
        refreshAndShow(200);
        if (!m_deviceCap.iot_humanoid_alarm) {
            if (RemoteCfg_Widget *page = shownPage(201)) {
                callPage(page, "onRefreshUI");
                showPage(page);
                startPreviewAndRepaint(page);
            }
        }
        break;
    case 1002:
    case 1096:
        if (RemoteCfg_Widget *page = shownPage(504))
            callPage(page, "onRebootBtnClicked");
        break;
    case 1005:
        // The time page's clock set: its save goes on (or ends) with the answer.
        if (RemoteCfg_Widget *page = m_pages.value(501))
            callPage(page, "onClockSetAnswer", Q_ARG(int, result));
        break;
    case 1012:
    case 1019: refreshTextAndShow(506, "onRefreshUI", text, command); break;
    case 1026: parse(text, command, loginHandle); refreshAndShow(100); break;
    // Ends the wait begun in restartNetworkWait by raising the page that m_currentPage still
    // names.
    case 1027:
        if (m_waitPage && m_currentPage) {
            m_waitPage->hide();
            showPage(m_currentPage);
        }
        break;
    case 1030: parse(text, command, loginHandle); distributeDeviceType(); break;
    case 1031:
        parse(text, command, loginHandle);
        if (RemoteCfg_Widget *page = shownPage(302))
            callPage(page, "onRefreshUI_1");
        break;
    case 1201:
        parse(text, command, loginHandle);
        if (shownPage(700))
            refreshAndShow(700);
        else
            refreshTextAndShow(506, "onRefreshUI", text, 1201);
        break;
    case 1206:
        if (shownPage(504))
            factoryResetOutcome(result);
        break;
    case 1300: parse(text, command, loginHandle); refreshAndShow(306); break;
    case 1402:
        parse(text, command, loginHandle);
        if (RemoteCfg_Widget *page = shownPage(252)) {
            callPage(page, "onRefreshUI", Q_ARG(int, 0));
            callPage(page, "onRefreshUI", Q_ARG(int, 1));
            showPage(page);
            startPreviewAndRepaint(page);
        }
        break;
    case 1404:
    case 1407:
    case 1429: {
        parse(text, command, loginHandle);
        // One body serves three commands: 1404 goes to page 254, 1407 to 253 and 1429 to 257.
        // Parsing comes first, so the store is filled even if the page is not on show.
        RemoteCfg_Widget *page = shownPage(command == 1404 ? 254 : command == 1407 ? 253 : 257);
        if (!page)
            break;
        if (command != 1429 || m_deviceCap.hasHighParabola())
            callPage(page, "onRefreshUI");
        showPage(page);
        startPreviewAndRepaint(page);
        break;
    }
    case 1412:
        parse(text, command, loginHandle);
        if (RemoteCfg_Widget *page = shownPage(258)) {
            callPage(page, "onRefreshUI", Q_ARG(int, 10));
            callPage(page, "onRefreshUI", Q_ARG(int, 11));
            showPage(page);
            startPreviewAndRepaint(page);
        }
        break;
    case 1417:
        parse(text, command, loginHandle);
        refreshAndShow(255);
        if (shownPage(255))
            update();
        break;
    case 1520: parse(text, command, loginHandle); refreshAndShow(306, "onRefreshIotLightUI"); break;
    case 1522: {
        parse(text, command, loginHandle);
        refreshAndShow(256);
        const DeviceCapability &c = m_deviceCap;
        // Page 252 takes part of its state from this answer too, so it is refreshed even when
        // hidden, but it is not raised.
        RemoteCfg_Widget *regionCross = m_pages.value(252);
        if ((c.iot_ptz_track || c.SUPPORT_IOALARM || c.OfflinePushMsg) && (c.RegionDet_V1 || c.CrossDet_V1)
            && regionCross) {
            callPage(regionCross, "onRefreshUI", Q_ARG(int, 0));
            callPage(regionCross, "onRefreshUI", Q_ARG(int, 1));
        }
        update();
        break;
    }
    // One current page means that at most one of these two calls does anything.
    case 1700:
        refreshTextAndShow(506, "onRefreshUI", text, 1700);
        refreshTextAndShow(504, "onFuncCodeResponse", text, 1700);
        break;
    default:
        break;
    }
}

// Offers the parsed answer to each page that shows part of it. Every step tests for the current
// page, so the others fall through.
void RemoteConfigSetting::dispatchMediaConfig()
{
    if (RemoteCfg_Widget *page = shownPage(307)) {
        callPage(page, "onRefreshUI");
        showPage(page);
        startPreviewAndRepaint(page);
        // A posted event is delivered once control is back in the event loop, thus after the
        // refresh above. Qt takes ownership of the event and deletes it.
        QCoreApplication::postEvent(page, PavolenEvent::withInt(PE_PrivacyMaskAnswer, 0, 0));
    }
    refreshAndShow(308);
    if (shownPage(304))
        qDebug("CMD_MEDIA_CONFIG_BASE MD_AudioCollect_Widget onRefreshUI");
    refreshAndShow(304);
    refreshAndShow(303);
    if (shownPage(305))
        qDebug("CMD_MEDIA_CONFIG_BASE MD_AudioCode_Widget onRefreshUI");
    refreshAndShow(305);
    refreshAndShow(301);
}

// Page 302 is filled in two parts: answer 1031 calls onRefreshUI_1 and this one calls
// onRefreshUI_2.
void RemoteConfigSetting::dispatchVideo()
{
    if (RemoteCfg_Widget *page = shownPage(302)) {
        callPage(page, "onRefreshUI_2");
        showPage(page);
        startPreviewAndRepaint(page);
    }
    if (RemoteCfg_Widget *page = shownPage(300)) {
        callPage(page, "onRefreshUI");
        showPage(page);
        startPreviewAndRepaint(page);
    }
}

// Tells every created page that depends on the device type, on show or not, because a page opened
// later gets no second notice from here. Ids the device does not allow come back null and are
// skipped.
void RemoteConfigSetting::distributeDeviceType()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    for (const int id : {300, 302}) {
        if (RemoteCfg_Widget *page = m_pages.value(id))
            callPage(page, "setIpcType", Q_ARG(int, store.m_IPC_Type_rp));
    }
    for (const int id : {252, 253, 254, 255, 256, 257, 258}) {
        if (RemoteCfg_Widget *page = m_pages.value(id))
            callPage(page, "setDevMType", Q_ARG(int, store.m_DevMType_rp));
    }
    if (RemoteCfg_Widget *page = m_pages.value(100))
        callPage(page, "onShowUI", Q_ARG(int, store.m_DevMType_rp));
}

// The acknowledgement of a network-changing save: the device restarts its
// network (1027) while the wait page says so. A refused save restarts
// nothing: the page stays on show with what the operator typed.
void RemoteConfigSetting::restartNetworkWait(int id, int result)
{
    RemoteCfg_Widget *page = shownPage(id);
    if (!page || !m_waitPage)
        return;
    if (result < 0) {
        showPage(page);
        return;
    }
    // The page writes the new password straight into the store through this pointer, before the
    // network restart is started.
    if (id == 105) {
        std::string *password = &RemoteConfigStore::instance().m_Passwd_p2pc;
        callPage(page, "copyPasswordTo", Q_ARG(std::string *, password));
    }
    m_waitPage->setText(tr("Restarting the network, please wait..."));
    showPage(m_waitPage);
    callPage(page, "restartNetwork");
}

void RemoteConfigSetting::factoryResetOutcome(int result)
{
    RemoteCfg_Widget *page = shownPage(504);
    // Result 0 gives the success text, -1 the serial number text, and any other value, such as -2,
    // the plain failure text.
    const QString text = result == 0 ? tr("Factory reset succeed")
        : result == -1               ? tr("Factory reset failed(Failed to get the serial number)")
                                     : tr("Factory reset failed");
    callPage(page, "setHintText", Q_ARG(QString, text));
    {
        showNotice(this, tr("Hint"), text);
    }
    // The box ran its own loop: the operator may have chosen another page.
    if (RemoteCfg_Widget *shown = shownPage(504))
        callPage(shown, "onRebootBtnClicked");
}
