#ifndef PAVOLEN_DEVICES_MODIFYNETINFODLG_H
#define PAVOLEN_DEVICES_MODIFYNETINFODLG_H

#include "devicedialogframe.h"
#include "dropshadowwidget.h"

#include <dravik.h>

#include <functional>

class QLineEdit;

// Changes the address, netmask, gateway and DNS servers of one device the
// LAN search found, through the search record (no log-in needed).
class ModifyNetInfoDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    // `addressInUse` tells whether another device shows the address.
    using AddressInUse = std::function<bool(const QString &address)>;
    ModifyNetInfoDlg(QWidget *parent, AddressInUse addressInUse);

    // The caller's copy of the record; it takes the new values when the
    // device accepted them.
    void setDevice(QX_LanSearchResult *result, int sdkIndex);
    // 0 the device took the values; -1 the dialog stays open with a text.
    int applyChange();

    QLineEdit *m_IPAddrlineEdit = nullptr;
    QLineEdit *m_NetmasklineEdit = nullptr;
    QLineEdit *m_GatewaylineEdit = nullptr;
    QLineEdit *m_DNS1lineEdit = nullptr;
    QLineEdit *m_DNS2lineEdit = nullptr;
    QLabel *m_lblTextTitle = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QPushButton *m_btnClose = nullptr;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DeviceDialogFrame m_frame;
    AddressInUse m_addressInUse;
    QX_LanSearchResult *m_result = nullptr;
    int m_sdkIndex = 0;
};

#endif
