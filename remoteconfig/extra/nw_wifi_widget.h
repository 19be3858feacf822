/*
 * The page pairs a form of wireless settings with a side panel that lists scanned access points. A
 * scan request is followed by onRefreshUI() with the same command number, and the panel's table is
 * then built from the list held in RemoteConfigStore. A click on a row goes back to that list
 * through an index saved on the row, and fills the form from the entry found. The widget pointers
 * are null until the page is built, so the slots and refresh methods rely on that having happened.
 */
#ifndef PAVOLEN_REMOTECONFIG_EXTRA_NW_WIFI_WIDGET_H
#define PAVOLEN_REMOTECONFIG_EXTRA_NW_WIFI_WIDGET_H

#include "formpage.h"

#include <QModelIndex>

#include <array>

class QComboBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// "WiFi Setup": the camera's wireless interface in station mode (answer
// 306, set 326), with a side panel that scans for access points (system
// control 1050) and copies a chosen one into the form.
class NW_WiFi_Widget : public FormPage
{
    Q_OBJECT
public:
    NW_WiFi_Widget(QWidget *parent = nullptr, bool showApSearch = true);
    ~NW_WiFi_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // 1050 rebuilds the access-point table; any other command the form.
    void onRefreshUI(int command);
    void onReloadUI();
    // Rows below "Start-up wifi".
    void setControlsEnabled(bool enabled);

public slots:
    void onClickedComboBoxStartWiFi(int index);
    void onClickedComboBoxWorkMode(int index);
    void onClickedComboBoxMacMode(int index);
    void onClickedComboBoxChannelRegion(int index);
    void onClickedComboBoxTrafficRate(int index);
    void onClickedComboBoxAuthMode(int index);
    void onClickedComboBoxKeyIndex(int index);
    void onClickedComboBoxStartPingDog(int index);
    void onClickedComboBoxKeyType(int index);
    void onClickedComboBoxEncryptMethod(int index);
    void onClickedComboBoxPingInterval(int index);
    void onClickedComboBoxMaxTimeOutCount(int index);
    void onClickedComboBoxDHCPFunc(int index);
    // Takes the clicked column, 0 to 3; a number outside that range only hides the sort arrow.
    void onWifiSearchSort(int index);
    void onSearchWifiBtnClicked();
    void onSaveBtnClicked();
    void onTableViewClicked(QModelIndex index);

private:
    // With show false the panel is still built and only hidden, so the model, table and button
    // pointers are set either way.
    QWidget *buildApPanel(bool show);
    void fillApTable();
    void selectStoredKeyIndex();
    QList<QWidget *> rowControls() const;
    // The WIFIConfig text; keys blanked for the log.
    QByteArray configText(bool wifiOn, bool blankKeys) const;

    QComboBox *m_startWifiCombo = nullptr;
    QComboBox *m_workModeCombo = nullptr;
    QLineEdit *m_essidEdit = nullptr;
    QComboBox *m_macModeCombo = nullptr;
    QComboBox *m_channelRegionCombo = nullptr;
    QComboBox *m_trafficRateCombo = nullptr;
    QComboBox *m_encryptMethodCombo = nullptr;
    QComboBox *m_keyTypeCombo = nullptr;
    QComboBox *m_authModeCombo = nullptr;
    QLineEdit *m_secretKeyEdit = nullptr;
    QComboBox *m_keyIndexCombo = nullptr;
    QComboBox *m_dhcpCombo = nullptr;
    QLineEdit *m_ipAddressEdit = nullptr;
    QLineEdit *m_netmaskEdit = nullptr;
    QLineEdit *m_gatewayEdit = nullptr;
    QComboBox *m_pingDogCombo = nullptr;
    QLineEdit *m_pingAddressEdit = nullptr;
    QComboBox *m_pingIntervalCombo = nullptr;
    QComboBox *m_maxTimeOutCountCombo = nullptr;

    QStandardItemModel *m_apModel = nullptr;
    QTableView *m_apTable = nullptr;
    // Belongs to m_apTable; kept here only as a shortcut to its horizontal header.
    QHeaderView *m_apHeader = nullptr;
    QLabel *m_searchHintLabel = nullptr;
    PushButton *m_searchButton = nullptr;
    // One entry per table column: 1 means the next click sorts ascending, 2 descending.
    std::array<int, 4> m_sortState{{1, 1, 1, 1}};
};

#endif
