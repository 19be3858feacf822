/*
 * Shows what the camera reported about its connection by copying fields of the shared
 * RemoteConfigStore into labels. getRemoteConfigCmd sends the request and onRefreshUI later reads
 * the store, so the two meet through the store and not through arguments. The labels must exist
 * before a refresh writes to them, which is the job of buildPage. The QR code also depends on the
 * capability record of the login handle and on the model kept by onShowUI. The "Enable" button
 * hands over to another page of the same dialog through the dialog's openCloudPending flag.
 */
#include "nw_networkstatus_widget.h"

#include "answerdocument.h"
#include "cloudqrcode.h"
#include "pagekit.h"
#include "pushbutton.h"
#include "remoteconfigsetting.h"
#include "remoteconfigstore.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
constexpr int kNetworkStatus = 1026;
// Used both to find the page's row in the tree and to fetch the page itself, so the two lookups
// must agree on it.
constexpr int kCloudHostPageId = 105;
// Compared with the model from onShowUI; on a match runQrStep hides the code even when a cloud ID
// is present.
constexpr int kModelWithoutQr = 101;
// In pixels. showQRCode reads the size back from the label, so this also sets the size of the
// painted code.
constexpr int kQrSide = 150;

} // namespace

NW_NetWorkStatus_Widget::NW_NetWorkStatus_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
    qDebug("qvd NW_NetWorkStatus_Widget 0");
}

NW_NetWorkStatus_Widget::~NW_NetWorkStatus_Widget() = default;

void NW_NetWorkStatus_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestSystemControl(kNetworkStatus, "");
}

int NW_NetWorkStatus_Widget::setDeviceInfo(DeviceCapability *capability)
{
    return keepDeviceInfo(capability);
}

// Stores the model without repainting, so it takes effect at the next refresh. Until this is
// called the model is 100, which does not suppress the QR code.
void NW_NetWorkStatus_Widget::onShowUI(int ipcType)
{
    m_devModelType = ipcType;
}

void NW_NetWorkStatus_Widget::buildPage()
{
    QGroupBox *wired = pagekit::makeRoomyGroup(tr("Wired Net"), this, 550, 220);
    auto *wiredGrid = new QGridLayout;
    wiredGrid->setVerticalSpacing(10);
    // The order of these captions must match the array of values in onRefreshUI, since both are
    // paired by row number alone.
    const QStringList wiredCaptions = {tr("MAC Address"), tr("IP Type"), tr("IP Address"), tr("Gateway"),
                                       tr("Net Mask"),    tr("DNS1"),    tr("DNS2"),       tr("MTU")};
    for (int row = 0; row < 8; ++row) {
        wiredGrid->addWidget(new QLabel(wiredCaptions.at(row), wired), row, 0);
        m_wired[row] = new QLabel(wired);
        m_wired[row]->setObjectName(QStringLiteral("m_wired%1").arg(row));
        wiredGrid->addWidget(m_wired[row], row, 1);
    }
    m_qrLabel = new QLabel(wired);
    m_qrLabel->setObjectName(QStringLiteral("m_qrLabel"));
    m_qrLabel->setFixedSize(kQrSide, kQrSide);
    // Spans rows 0 to 6 in columns 2 and 3, beside the address rows, so the tall label does not
    // stretch a single row.
    wiredGrid->addWidget(m_qrLabel, 0, 2, 7, 2, Qt::AlignCenter);
    auto *wiredLayout = new QVBoxLayout(wired);
    wiredLayout->addLayout(wiredGrid);
    wiredLayout->addLayout(new QGridLayout);
    wiredLayout->addStretch();

    // Created hidden, yet placed in the column below at once: a hidden widget takes no room in a
    // layout, and showing it later needs no rebuilding.
    m_wirelessGroup = initWirelessUI();

    QGroupBox *cloud = pagekit::makeRoomyGroup(tr("Cloud Login Status"), this, 550, 100);
    auto *cloudGrid = new QGridLayout;
    cloudGrid->addWidget(new QLabel(tr("Login Status"), cloud), 0, 0);
    // The "0" is a placeholder that the first refresh replaces with "Online" or "Offline".
    m_loginStatus = new QLabel(QStringLiteral("0"), cloud);
    m_loginStatus->setObjectName(QStringLiteral("m_loginStatus"));
    cloudGrid->addWidget(m_loginStatus, 0, 1);
    m_btnEnable = makeSkinButton(tr("Enable"), cloud);
    m_btnEnable->setObjectName(QStringLiteral("m_btnEnable"));
    // Stays hidden until a refresh finds both a listed cloud host page and a cloud login that is
    // switched off.
    m_btnEnable->hide();
    cloudGrid->addWidget(m_btnEnable, 0, 2);
    cloudGrid->addWidget(new QLabel(cloud), 0, 3);
    cloudGrid->addWidget(new QLabel(tr("Device Cloud ID"), cloud), 1, 0);
    m_cloudId = new QLabel(cloud);
    m_cloudId->setObjectName(QStringLiteral("m_cloudId"));
    m_cloudId->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cloudGrid->addWidget(m_cloudId, 1, 1);
    m_btnCopy = makeSkinButton(tr("Copy"), cloud);
    m_btnCopy->setObjectName(QStringLiteral("m_btnCopy"));
    cloudGrid->addWidget(m_btnCopy, 1, 2);
    cloudGrid->addWidget(new QLabel(cloud), 1, 3);
    connect(m_btnEnable, &QPushButton::clicked, this, &NW_NetWorkStatus_Widget::onOpenCloudClicked);
    connect(m_btnCopy, &QPushButton::clicked, this, &NW_NetWorkStatus_Widget::onCopyBtnClicked);
    auto *cloudLayout = new QVBoxLayout(cloud);
    cloudLayout->addLayout(cloudGrid);
    cloudLayout->addLayout(new QGridLayout);
    cloudLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setMargin(5);
    layout->addWidget(wired);
    layout->addWidget(m_wirelessGroup);
    layout->addSpacing(20);
    layout->addWidget(cloud);
    layout->addWidget(new QWidget(this));
    layout->addSpacing(20);
}

// Builds the thirteen wireless rows and returns the group hidden. onRefreshUI shows it once the
// store holds a wireless answer, and fills the rows in the order of the captions here.
QGroupBox *NW_NetWorkStatus_Widget::initWirelessUI()
{
    QGroupBox *group = pagekit::makeRoomyGroup(tr("Wireless Net"), this, 550, 380);
    group->setObjectName(QStringLiteral("m_wirelessGroup"));
    auto *grid = new QGridLayout;
    const QStringList captions = {tr("MAC Address"),      tr("IP Address"),        tr("Gateway"),
                                  tr("Net Mask"),         tr("ESSID"),             tr("Connection Mode"),
                                  tr("Bit Rate"),         tr("Frequency"),         tr("Access Point"),
                                  tr("Encryption Type"),  tr("Connection Quality"), tr("Signal Intensity"),
                                  tr("Signal Noise")};
    for (int row = 0; row < 13; ++row) {
        grid->addWidget(new QLabel(captions.at(row), group), row, 0);
        m_wireless[row] = new QLabel(group);
        m_wireless[row]->setObjectName(QStringLiteral("m_wireless%1").arg(row));
        grid->addWidget(m_wireless[row], row, 1);
    }
    grid->addWidget(new QLabel(group), 12, 2, 1, 2);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(grid);
    layout->addLayout(new QGridLayout);
    layout->addStretch();
    group->hide();
    return group;
}

// The comparison is exact, including case. "0" gives "Static IP" and "1" gives "DHCP", while the
// word "DHCP" or an empty text falls through and is returned unchanged.
QString NW_NetWorkStatus_Widget::ipTypeText(const QString &type)
{
    // Cameras write the type as a word or as the DHCP switch of their LAN settings.
    if (type == QLatin1String("STATIC") || type == QLatin1String("0"))
        return tr("Static IP");
    if (type == QLatin1String("1"))
        return tr("DHCP");
    return type;
}

void NW_NetWorkStatus_Widget::onRefreshUI()
{
    refreshPage([this] {
        runQrStep();
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        const QString wired[8] = {storeText(s.m_MacAddress_lanc),
                                  ipTypeText(storeText(s.m_DHCP_lanc)),
                                  storeText(s.m_IPAddress_lanc),
                                  storeText(s.m_Gateway_lanc),
                                  storeText(s.m_Netmask_lanc),
                                  storeText(s.m_DNS1_lanc),
                                  storeText(s.m_DNS2_lanc),
                                  storeText(s.m_MTU_lanc)};
        for (int row = 0; row < 8; ++row)
            m_wired[row]->setText(wired[row]);
        // Just the number 1 counts as online; other numbers show as "Offline".
        const bool online = answerdocument::decimal(storeText(s.m_LoginStatus_rp_cloud)) == 1;
        m_loginStatus->setText(online ? tr("Online") : tr("Offline"));
        const QString cloudId = storeText(s.m_ID_rp_cloud);
        // The page shows the shortened ID, the same form onCopyBtnClicked puts on the clipboard.
        // The QR code is built from the full ID instead.
        m_cloudId->setText(cloudqr::shortCloudId(cloudId, cloudqr::cloudDomainSuffix()));
        m_btnCopy->setVisible(!cloudId.isEmpty());

        // "Enable" leads to the cloud host page: only where the tree lists it.
        RemoteConfigSetting *dialog = pagekit::owningDialog(this);
        // Outside a dialog the pointer is null and the test stops there, which leaves the button
        // hidden.
        const bool cloudPageListed = dialog && dialog->pageIndex(kCloudHostPageId).isValid();
        // With the page listed, the switch decides once there is a cloud answer or the camera is
        // online: "0" shows the button, "1" hides it. With neither, the button keeps its present
        // state, since the switch is not consulted.
        if (!cloudPageListed)
            m_btnEnable->hide();
        else if (s.m_Present_rp_cloud || online)
            m_btnEnable->setVisible(answerdocument::decimal(storeText(s.m_Enable_p2pc)) == 0);

        // Without a wireless answer the group is left alone, so it stays hidden until the first
        // one arrives. The units are added here because the store's level and noise texts are
        // shown with " dB" behind them.
        if (s.m_Present_rp_wn) {
            const QString wireless[13] = {
                storeText(s.m_MacAddress_rp_wn),  storeText(s.m_IPAddress_rp_wn),  storeText(s.m_Gateway_rp_wn),
                storeText(s.m_Netmask_rp_wn),     storeText(s.m_ESSID_rp_wn),      storeText(s.m_OperationMode_rp_wn),
                storeText(s.m_Bitrate_rp_wn),     storeText(s.m_Frequency_rp_wn),  storeText(s.m_AccessPoint_rp_wn),
                storeText(s.m_EncrptType_rp_wn),  storeText(s.m_LinkQuality_rp_wn),
                storeText(s.m_SignalLevel_rp_wn) + QStringLiteral(" dB"),
                storeText(s.m_Noise_rp_wn) + QStringLiteral(" dB")};
            for (int row = 0; row < 13; ++row)
                m_wireless[row]->setText(wireless[row]);
            m_wirelessGroup->show();
        }
    });
}

// Shows the app's QR code when the camera has a cloud ID (and, where the
// camera asks for one, a cloud password); hides it otherwise. Without the
// camera's capability record, or on a camera that suppresses the code, the
// label stays as it is.
void NW_NetWorkStatus_Widget::runQrStep()
{
    // constFind leaves the map untouched for an unknown handle, where operator[] on a non-const
    // map would insert a default record.
    const auto it = deviceCapabilityMap().constFind(m_loginHandle);
    if (it == deviceCapabilityMap().constEnd() || it->no_qr_code)
        return;
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    const QString cloudId = storeText(s.m_ID_rp_cloud);
    const QString password = storeText(s.m_Passwd_p2pc);
    // A camera without CLOUD_PASSWORD needs just the ID. One with it needs both: an ID with an
    // empty password hides the code.
    const bool wanted = !cloudId.isEmpty() && (!it->CLOUD_PASSWORD || !password.isEmpty())
        && m_devModelType != kModelWithoutQr;
    if (!wanted) {
        m_qrLabel->hide();
        return;
    }
    m_qrLabel->show();
    QString scrambled;
    cloudqr::scrambleCloudLogin(cloudId, QStringLiteral("admin"), password, &scrambled);
    showQRCode(cloudqr::appAddress(scrambled));
}

// Keeps the text before the result is checked, so qrText() returns the last requested text even
// when the encoding failed.
void NW_NetWorkStatus_Widget::showQRCode(const QString &text)
{
    const QImage image = cloudqr::paintQrCode(text.toUtf8(), m_qrLabel->width(), m_qrLabel->height());
    m_qrText = text;
    if (image.isNull()) {
        qWarning("NW_NetWorkStatus_Widget: the QR code could not be encoded");
        // Removes the picture of an earlier text, which would otherwise still be there to scan.
        m_qrLabel->clear();
    } else {
        m_qrLabel->setPixmap(QPixmap::fromImage(image));
    }
    m_qrLabel->show();
}

// Reads the store again instead of the label and shortens the ID in the same way. The check for an
// empty ID matches the rule by which onRefreshUI hides the button.
void NW_NetWorkStatus_Widget::onCopyBtnClicked()
{
    const QString cloudId = storeText(RemoteConfigStore::instance().m_ID_rp_cloud);
    if (cloudId.isEmpty())
        return;
    QApplication::clipboard()->setText(cloudqr::shortCloudId(cloudId, cloudqr::cloudDomainSuffix()));
    showNotice(this, QString(), tr("Cloud ID has been copied to clipboard."));
}

void NW_NetWorkStatus_Widget::onOpenCloudClicked()
{
    RemoteConfigSetting *dialog = pagekit::owningDialog(this);
    // A missing dialog also makes this null, so the next test returns before it dereferences the
    // dialog.
    RemoteCfg_Widget *cloudPage = dialog ? dialog->page(kCloudHostPageId) : nullptr;
    if (!cloudPage || !dialog->treeView() || !dialog->stackedWidget())
        return;
    QTreeView *tree = dialog->treeView();
    const QModelIndex row = dialog->pageIndex(kCloudHostPageId);
    if (!row.isValid())
        return;
    tree->setCurrentIndex(row);
    // setCurrentIndex moves the selection but does not emit clicked, so the signal is emitted here
    // for whatever listens to clicks on the tree.
    emit tree->clicked(row);
    // Set after the click has been handled. The cloud host page takes the flag up in its next
    // refresh, turns its login combo on and clears the flag.
    dialog->openCloudPending = true;
}
