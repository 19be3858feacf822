// Configuration answers of LAN devices (event 1010): the main window's own
// part for the answers that concern the device list and the device record,
// then the unchanged answer to the configuration windows.
#include "mainwindow.h"

#include "cdevicemanagement.h"
#include "configanswers.h"
#include "deviceregistry.h"
#include "devicecapability.h"
#include "devinfo.h"
#include "logger.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "remoteconfiggeometry.h"
#include "remoteconfighelper.h"
#include "remoteconfigsetting.h"
#include "remoteconfigstore.h"
#include "sdkcore.h"

#include <dravik.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

DRV_DEV_INFO *deviceOfHandle(int64_t handle)
{
    DRV_DEV_INFO *record = nullptr;
    if (g_sdkCore && g_sdkCore->registry())
        g_sdkCore->registry()->findByHandle(handle, &record);
    return record;
}

template <size_t N>
void copyBounded(char (&dst)[N], const QByteArray &text)
{
    std::memset(dst, 0, N);
    std::memcpy(dst, text.constData(), size_t(qMin(text.size(), int(N) - 1)));
}

// The connection part of a device's capability record, from its registry record.
void fillConnection(DeviceCapability &c, const DRV_DEV_INFO *record)
{
    c.kind = record->kind;
    copyBounded(c.address, fieldText(record->devId));
    copyBounded(c.serialId, fieldText(record->serialId));
    copyBounded(c.userName, fieldText(record->userName));
    copyBounded(c.password, fieldText(record->password));
    const QByteArray group = fieldText(record->groupName);
    copyBounded(c.groupName, group.isEmpty() ? QByteArray("Default") : group);
    const QByteArray name = fieldText(record->name);
    copyBounded(c.name, name.isEmpty() ? fieldText(record->devId) : name);
    c.videoPort = 554;
    c.devicePort = isNvrKind(record->kind) ? 555 : 8091;
    c.channelCount = record->channelCount;
    c.channel = record->channel;
    c.feature = record->feature;
}

// The answer's text as the parsers take it: null when the device sent none.
const char *answerText(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

} // namespace

void MainWindow::showInformation(const QString &title, const QString &text, QWidget *parent)
{
    QNvrWebMessageBox box(parent);
    box.setTitle(title);
    box.setText(text);
    box.exec();
}

int MainWindow::handleConfigResponse(DeviceResponseMsg *message)
{
    std::unique_ptr<DeviceResponseMsg> owned(message);
    if (!message)
        return -1;
    const int command = message->command();
    const int result = message->result();
    const int64_t handle = message->handle;
    const QByteArray &text = message->text;
    DRV_DEV_INFO *record = deviceOfHandle(handle);
    // A device that reports a failure sends no values to keep: the record
    // stays as it is, and the answer still goes on to the windows.
    const bool recordAnswer = command == 1012 || command == 1019 || command == 3000 || command == 1020
        || command == 1700;
    if (recordAnswer && result != 0)
        writeLog(1, "device answer %d failed with %d (handle %lld)", command, result, static_cast<long long>(handle));

    switch (recordAnswer && result != 0 ? 0 : command) {
    case 207:
        if (!record)
            return -1;
        showInformation(tr("Hint"), tr(ConfigAnswers::agingText(ConfigAnswers::agingTimeQuery(text))), this);
        break;
    case 300:
        RemoteConfigStore::instance().parseResponse(text, 300, handle);
        // The tree's wait sign goes before the dialog runs its own loop.
        m_live.endRemoteConfigWait(handle);
        if (record)
            openRemoteConfig(record->loginHandle, m_remoteConfigChannel);
        break;
    case 1001:
    case 1007:  // the batch dialog's restarts and resets
    case 1009:
    case 1022:
    case 1030:
    case 1096:
    case 3010:
    case 3022:
        if (m_deviceManagement)
            m_deviceManagement->onConfigResponse(message);
        break;
    case 1012: {
        if (!record)
            return -1;
        const ConfigAnswers::VersionInfo version = ConfigAnswers::parseVersion(record->kind, text);
        if (!version.ok) {
            writeLog(1, "device %s: version answer not understood", fieldText(record->devId).constData());
            return -1;
        }
        if (!version.model.isEmpty())
            setFieldText(record->model, version.model);
        if (!version.fileSystemId.isEmpty())
            setFieldText(record->fileSystemId, version.fileSystemId);
        if (m_deviceManagement)
            m_deviceManagement->updateDeviceVersion(record);
        break;
    }
    case 1019:
    case 3000: {
        QByteArray serial;
        if (!ConfigAnswers::parseSerialNumber(command, text, &serial))
            return -1;
        DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
        if (record && record->channel == 0 && registry && registry->otherHolderOfSerial(serial, record)) {
            // The device answering at this address is another listed one.
            refuseOtherDevice(record, serial);
            break;
        }
        if (record && !isRealSerialId(fieldText(record->serialId).constData()) && !serial.isEmpty()
            && m_deviceManagement) {
            const QByteArray before = fieldText(record->serialId);
            m_deviceManagement->setDeviceId(serial, fieldText(record->devId));
            if (fieldText(record->serialId) != before)
                publishLearntSerial(record, before);
        }
        break;
    }
    case 1020: {
        DeviceCapability capability;
        capability.parseSystemConfig(handle, answerText(text));
        if (!record)
            return -1;
        fillConnection(capability, record);
        deviceCapabilityMap().insert(handle, capability);
        applyCapabilityFlags(message);
        m_live.onPtzAbilities(record);
        break;
    }
    case 1205:
        if (!record)
            return -1;
        if (record->kind == DeviceKindNvr)
            showInformation(tr("Hint"), result == 0 ? tr("Aging time reset succeed") : tr("Aging time reset failed"),
                            this);
        break;
    case 1206:
        // While a configuration dialog of this device is open the outcome is its.
        if (!(m_remoteConfigOpen && m_remoteConfig && m_remoteConfig->loginHandle() == handle)) {
            const QString hint = tr(ConfigAnswers::factoryResetText(result));
            if (!m_live.showHint(hint))
                showInformation(QString(), hint, this);
            RemoteConfigHelper::instance().getNetDVRSystemControl(handle, 1007, 0, "", -1);
        }
        break;
    case 1428:
        if (deviceCapabilityMap().contains(handle))
            deviceCapabilityMap()[handle].parseAlgorithmList(handle, answerText(text));
        break;
    case 1700: {
        QStringList codes;
        if (!ConfigAnswers::parseFuncCodes(text, &codes))
            return -1;
        if (!codes.isEmpty() && record)
            record->funcCodes = codes;
        break;
    }
    case 2550:
    case 3801:
    case 3809:
    case 3810:
        m_live.onNvrChannelReply(command, handle, text);
        break;
    case 3803:
        m_live.updateNvrChannelsFromList(handle, text);
        m_live.onNvrChannelReply(command, handle, text);
        break;
    case 3804:
    case 3805:
    case 3811:
        if (record) {
            // The channel list is asked for again: at once after an add, a
            // moment later after a removal (the NVR settles first). The
            // pause is a timer, so the window keeps answering meanwhile.
            const int64_t loginHandle = record->loginHandle;
            if (command == 3804) {
                int32_t unused = 0;
                QX_Loc_GetDVRConfig(loginHandle, 3803, 0, "", 0, &unused, -1);
            } else {
                QTimer::singleShot(command == 3805 ? 100 : 200, this, [loginHandle] {
                    QX_Loc_GetDVRConfig(loginHandle, 3803, 0, nullptr, 0, nullptr, -1);
                });
            }
        }
        break;
    default:
        break;
    }

    if (m_remoteConfigOpen && m_remoteConfig)
        m_remoteConfig->onConfigResponse(answerText(text), message->code, handle);
    m_live.forwardToNvrConfig(text, message->code);
    return 0;
}

int MainWindow::applyCapabilityFlags(const DeviceResponseMsg *message)
{
    DRV_DEV_INFO *record = message ? deviceOfHandle(message->handle) : nullptr;
    if (!record)
        return -2;
    ConfigAnswers::applyCapabilityFlags(record, message->text);
    if (isDualChannelCamera(record)) {
        for (int j = 1; j <= record->channelCount; ++j) {
            if (DRV_DEV_INFO *lens = registryRecord(channelKey(record, j)))
                ConfigAnswers::copyLensCapabilityFlags(lens, record);
        }
    }
    return 0;
}

void MainWindow::openRemoteConfig(int64_t loginHandle, int channel)
{
    // A dialog bound to no device would have no widgets and swallow Escape.
    if (loginHandle == 0) {
        writeLog(1, "remote configuration not opened: the device is not logged in");
        return;
    }
    if (RemoteConfigSetting *previous = m_remoteConfig) {
        // From now on no answer reaches the old dialog. One that still runs
        // (this is its second 300) is closed and freed by its own opener
        // once its loop has returned; one that has closed goes at once.
        m_remoteConfig = nullptr;
        m_remoteConfigOpen = false;
        previous->disconnect(this);
        if (previous->isVisible())
            previous->onCloseBtnClick();
        else
            delete previous;
    }
    QPointer<RemoteConfigSetting> dialog = new RemoteConfigSetting(this, loginHandle, channel);
    m_remoteConfig = dialog;
    m_remoteConfigOpen = true;
    dialog->hide();
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    dialog->setGeometry(remoteConfigGeometry(screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080)));
    dialog->setDevice(loginHandle, channel);
    // Answers go to the dialog while it is open; once closed, 1206 and the
    // other answers are the main window's again.
    connect(dialog.data(), &QDialog::finished, this, [this] { m_remoteConfigOpen = false; });
    dialog->exec();
    if (dialog && dialog != m_remoteConfig)
        delete dialog.data();
}

RemoteConfigSetting *MainWindow::remoteConfigDialog() const
{
    return m_remoteConfig;
}

void MainWindow::openRemoteConfigByHandle(int64_t key)
{
    if (DRV_DEV_INFO *record = deviceOfHandle(key))
        openRemoteConfig(record->loginHandle, m_remoteConfigChannel);
}

void MainWindow::forwardConfigResponse(const DeviceResponseMsg *message)
{
    if (message && m_remoteConfig)
        m_remoteConfig->onConfigResponse(answerText(message->text), message->code, message->handle);
}
