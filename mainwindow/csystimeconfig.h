#ifndef PAVOLEN_MAINWINDOW_CSYSTIMECONFIG_H
#define PAVOLEN_MAINWINDOW_CSYSTIMECONFIG_H

#include "systemconfigstore.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QNvrWebMessageBox;
class QPushButton;

// Third page of the local settings (local log-in only): whether the client
// keeps its LAN devices' clocks in step, how often and with which tolerance
// (settings item 4). A successful save hands the values to every
// registered device at once.
class CSysTimeConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CSysTimeConfig(QWidget *parent = nullptr);
    ~CSysTimeConfig() override;

    void setTimeSyncConfig(const TimeSyncConfig *config);

    QCheckBox *syncBox() const { return m_cbxSynTime; }
    QLineEdit *intervalEdit() const { return m_leSynInterval; }
    QLineEdit *maxErrorEdit() const { return m_leMaxTimeError; }
    QPushButton *okButton() const { return m_btnOK; }
    QNvrWebMessageBox *messageBox() const { return m_messageBox; }

public slots:
    void OnSaveBtnClicked();

private:
    void showMessage(const QString &text);

    QCheckBox *m_cbxSynTime = nullptr;
    QLineEdit *m_leSynInterval = nullptr;
    QLineEdit *m_leMaxTimeError = nullptr;
    QPushButton *m_btnOK = nullptr;
    QNvrWebMessageBox *m_messageBox = nullptr;
};

#endif
