#ifndef PAVOLEN_REMOTECONFIG_NETWORK_NW_PTZ_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_NW_PTZ_WIDGET_H

#include "networkpage.h"

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Cloudhost Config" (despite its class name nothing to do with PTZ): the
// camera's cloud login, time sync with the cloud and, where the camera asks
// for one, its cloud password (get 315, set 335).
class NW_Ptz_Widget : public NetworkPage
{
    Q_OBJECT
public:
    explicit NW_Ptz_Widget(QWidget *parent);
    ~NW_Ptz_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The first failure of the cloud password rules, empty when both texts pass.
    static QString checkCloudPassword(const QString &password, const QString &confirm);
    // Not empty, ASCII letters and digits only, at least one of each.
    static bool isLettersAndDigits(const QString &text);
    QString hintText() const;

public slots:
    void onRefreshUI();
    void onSaveBtnClicked();
    void onClickedComboBoxLoginCloudMng(int index);
    void onClickedComboBoxSyncTime(int index);
    // Writes the password typed on the page (UTF-8) into *target.
    void copyPasswordTo(std::string *target);

protected:
    void buildPage() override;

private:
    void setPasswordWidgetsEnabled(bool enabled);
    // The password rule in the hint, in the page's own colour.
    void showRule();
    QByteArray configText() const;

    bool m_passwordSupported = false;
    QString m_enable, m_syncTime;
    QComboBox *m_comboLogin = nullptr;
    QComboBox *m_comboSync = nullptr;
    QGroupBox *m_passwordGroup = nullptr;
    QLabel *m_labelPassword = nullptr;
    QLabel *m_labelConfirm = nullptr;
    QLineEdit *m_editPassword = nullptr;
    QLineEdit *m_editConfirm = nullptr;
    QLabel *m_hint = nullptr;
};

#endif
