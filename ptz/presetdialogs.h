#ifndef PAVOLEN_PTZ_PRESETDIALOGS_H
#define PAVOLEN_PTZ_PRESETDIALOGS_H

// The preset tab's small dialogs: storing the camera's position as a preset
// (AddPresetDlg) and calling or deleting a preset by number (RunPresetDlg,
// DelPresetDlg, for a platform log-in that knows no preset list). Each is
// created once by the tab, shown without waiting and hidden when closed.

#include "dropshadowwidget.h"
#include "ptztabsupport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

class AddPresetDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit AddPresetDlg(QWidget *parent);

    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }
    // Places the widgets for the dialog's width and shows the name field
    // (ONVIF and RTSP channels) or the number list (every other device).
    void updateLayout();

public slots:
    void on_m_btnOK_clicked();
    void on_m_btnCancle_clicked();
    void on_m_btnClose_clicked();

public:
    QPushButton *m_btnOK = nullptr;
    QLabel *m_lblTitle = nullptr;
    QPushButton *m_btnCancle = nullptr;
    QLabel *m_lblPreset = nullptr;
    QLineEdit *m_lineEditPreset = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QComboBox *m_cbBoxPreset = nullptr;
    QPushButton *m_btnClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool usesNameField();
    QStandardItemModel *tabModel() const;
    // Stores the name; false (with a hint) when the device did not take it.
    bool store(DRV_DEV_INFO *device, const QString &name, bool overwrite);

    PtzDeviceRef m_device;
};

// The twin dialogs that call or delete a preset by number (1 to 255). They
// stay open after each action.
class PresetNumberDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }

public slots:
    void on_m_btnClose_clicked();

public:
    QLabel *m_lbTitle = nullptr;
    QPushButton *m_btnClose = nullptr;
    QLabel *m_lbPreset = nullptr;
    QComboBox *m_cbxPreset = nullptr;
    QLabel *m_lbTextInfo = nullptr;

protected:
    PresetNumberDlg(QWidget *parent, const char *className, const QString &title, const char *actionName,
                    const QString &actionText);
    QPushButton *actionButton() const { return m_action; }
    void paintEvent(QPaintEvent *event) override;
    // Sends the command for the chosen number; a failure shows on the info line.
    void sendForNumber(QByteArray (*command)(int));

private:
    PtzDeviceRef m_device;
    QPushButton *m_action = nullptr;
};

class RunPresetDlg : public PresetNumberDlg
{
    Q_OBJECT
public:
    explicit RunPresetDlg(QWidget *parent);

public slots:
    void on_m_btnRun_clicked();

public:
    QPushButton *m_btnRun = nullptr;
};

class DelPresetDlg : public PresetNumberDlg
{
    Q_OBJECT
public:
    explicit DelPresetDlg(QWidget *parent);

public slots:
    void on_m_btnDel_clicked();

public:
    QPushButton *m_btnDel = nullptr;
};

#endif // PAVOLEN_PTZ_PRESETDIALOGS_H
