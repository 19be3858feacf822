#ifndef PAVOLEN_NVRCONFIG_QSYSCNFSYSTEMINFO_H
#define PAVOLEN_NVRCONFIG_QSYSCNFSYSTEMINFO_H

// The Information page: the NVR's model, cloud ID, serial number, versions
// and telnet port (system control 3000 on the LAN, the platform's 1012
// answer, dispatched as 3030, under a cloud log-in), copy buttons, and a QR
// code for the phone app: its download address carrying the NVR's cloud ID
// and a password to log in with (the NVR's cloud password, else this
// client's log-in password), scrambled (NvrQrCredential). The code, and its
// tip, show only while there is a password to put in it.

#include "nvrconfigpage.h"

#include <QString>

class QClipboard;
class QLabel;
class QLineEdit;
class QPushButton;

class QSysCnfSystemInfo : public NvrConfigPage
{
    Q_OBJECT
public:
    static constexpr int kSystemInfo = 3000;
    static constexpr int kPlatformSystemInfo = 3030;
    static constexpr int kPlatformRequest = 1012;
    static constexpr int kCloudGet = 2515;
    static constexpr int kQrSize = 120;

    QSysCnfSystemInfo(int pageId, CNVRConfig *window);

    void layoutUi() override;
    void requestData(DRV_DEV_INFO *device) override;
    QVector<int> answerCommands() const override { return {kSystemInfo, kPlatformSystemInfo}; }
    void onAnswer(int command, const char *text) override;

    void parseSystemInfo(const char *text);
    void parsePlatformSystemInfo(const char *text);
    // The QR text: the app's download address whose last query parameter
    // "s" is the scrambled "admin:<password>@<cloud ID>"; empty when it
    // would be too long.
    static QString qrText(const QString &cloudId, const QString &password);
    void showQrCode(const QString &cloudId, const QString &password);
    // Encodes and draws the text; false when it cannot be encoded.
    bool drawQrCode(const QString &text);
    QString shownQrText() const { return m_qrText; }

public slots:
    void onbtnCloudIdCopyClicked();
    void onBtnSnCopyClicked();
    void onBtnSoftVersionClicked();
    void onBtnTelnetPortClicked();

private:
    void applyAttributes(const char *text, bool platform);
    void setQrVisible(bool visible);

    QClipboard *m_clipboard = nullptr;
    QString m_qrText;
    QLabel *m_labelBaseInfo = nullptr;
    QLabel *m_SplitLine1 = nullptr;
    QLabel *m_labelProductModel = nullptr;
    QLineEdit *m_lineEditProductModel = nullptr;
    QLabel *m_labelCloudIDNum = nullptr;
    QLineEdit *m_lineEditCloudIDNum = nullptr;
    QPushButton *m_btnCloudIdCopy = nullptr;
    QLabel *m_labelProductSerialNum = nullptr;
    QLineEdit *m_lineEditProductSerialNum = nullptr;
    QPushButton *m_btnSnCopy = nullptr;
    QLabel *m_labelSoftVersion = nullptr;
    QLineEdit *m_lineEditSoftVersion = nullptr;
    QPushButton *m_btnSoftVersion = nullptr;
    QLabel *m_labelHardVersion = nullptr;
    QLineEdit *m_lineEditHardVersion = nullptr;
    QLabel *m_labelTelnetPort = nullptr;
    QLineEdit *m_lineEditTelnetPort = nullptr;
    QPushButton *m_btnTelnetPort = nullptr;
    QLabel *m_labelMoreData = nullptr;
    QLineEdit *m_lineEditMoreData = nullptr;
    QLabel *m_labelWeChatPavolen = nullptr;
    QLineEdit *m_lineEditWeChatPavolen = nullptr;
    QLabel *m_labelMobilSurveillance = nullptr;
    QLabel *m_SplitLine2 = nullptr;
    QLabel *m_labelQRcodeTip = nullptr;
    QLabel *m_labelQrCode = nullptr;
};

#endif
