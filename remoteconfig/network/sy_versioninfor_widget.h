#ifndef PAVOLEN_REMOTECONFIG_NETWORK_SY_VERSIONINFOR_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_SY_VERSIONINFOR_WIDGET_H

#include "remotecfg_widget.h"

#include <QDomElement>
#include <QStringList>

class PushButton;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// "Device Info": the camera's versions and serial number (copyable), its
// hardware configuration and its function codes, in read-only fields
// (system controls 1012, 1019, 1700 and the hardware get 1201).
class SY_VersionInfor_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit SY_VersionInfor_Widget(QWidget *parent);
    ~SY_VersionInfor_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override;

public slots:
    void onRefreshUI(const char *text, int command);
    void onSEQInfoCopyBtnClicked();
    void onFileInfoCopyBtnClicked();

private:
    // One row of a lower box: its label and its value.
    struct InfoRow
    {
        QLabel *label = nullptr;
        QLineEdit *value = nullptr;
        void setVisible(bool visible) const;
    };

    void initNameTables();
    void initUI();
    QGroupBox *infoBox(const QString &title, const QStringList &labels, const char *prefix, InfoRow *rows);
    void showHardware(const QDomElement &root);
    void showFunctionCodes(const QDomElement &root);
    QString functionCodeNames(const QString &codes) const;
    void copyField(QLineEdit *field, const QString &message);

    QStringList m_audioInputNames;
    QStringList m_iotLightBoardNames;
    QStringList m_lightBoardNames;
    QStringList m_funcCodeNames;
    bool m_uiBuilt = false;
    QLineEdit *m_editKernel = nullptr;
    QLineEdit *m_editFileSystem = nullptr;
    QLineEdit *m_editSerial = nullptr;
    PushButton *m_btnCopyFileSystem = nullptr;
    PushButton *m_btnCopySerial = nullptr;
    QGroupBox *m_hardwareBox = nullptr;
    InfoRow m_hardware[4];
    QGroupBox *m_functionBox = nullptr;
    InfoRow m_functions[2];
};

#endif
