#ifndef PAVOLEN_MAINWINDOW_LOGINWIDGET_H
#define PAVOLEN_MAINWINDOW_LOGINWIDGET_H

#include "loginthread.h"

#include <tessaro.h>

#include <QDialog>
#include <QMutex>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineEditPassword;
class QPushButton;

// The log-in dialog: a local user checked against the local database, or an
// account of the cloud platform checked by the platform. It sets the log-in
// globals (loginsession.h), creates the SDK core for the chosen type, loads
// the local user's devices and record schedules, remembers accounts (the
// password only for those who ticked "Remember password"), performs the
// automatic log-in at start-up and, on the very first run, creates the
// default local account "admin".
class LoginWidget : public QDialog
{
    Q_OBJECT
public:
    explicit LoginWidget(QWidget *parent = nullptr);
    ~LoginWidget() override;

    // 0 when the saved automatic log-in succeeded (the dialog need not be
    // shown); any other value means the dialog must run. While the stored
    // lock is set (SystemConfigStore::screenLocked) the dialog then shows
    // no remembered password: it must be typed.
    int autoLogin();

    // Result of a log-in request: -1 empty user name, -2 empty password,
    // -3 local log-in refused, 1 local log-in accepted; under a platform
    // log-in 0 when the retry thread was started or already runs, otherwise
    // the result of the direct attempt (0 success, else the platform code).
    int login();

    // The platform's message for a log-in result, with the code appended
    // for codes other than 0. The -228 text carries a link.
    static QString errorText(int code);
    // The width in which `edit` draws its text and placeholder, at its own
    // width or at `width`.
    static int textRoom(const QLineEdit *edit, int width = -1);

    int selectedLoginType() const { return m_selectedType; }
    int language() const { return m_language; }
    const QVector<LocalUserRecord> &users() const { return m_users; }
    LoginThread *loginThread() { return &m_thread; }

    QComboBox *userBox() const { return m_UserNameCmbBox; }
    QLineEditPassword *passwordEdit() const { return m_PasswordlineEdit; }
    QCheckBox *rememberBox() const { return m_RememberPwdChk; }
    QCheckBox *autoLoginBox() const { return m_AutoLoginChk; }
    QLabel *infoLabel() const { return m_lblTextInfo; }
    QLabel *userLabel() const { return m_lblUserName; }
    QLabel *passwordLabel() const { return m_lblPassword; }
    QPushButton *loginButton() const { return m_LoginBtn; }
    QPushButton *cancelButton() const { return m_CancelBtn; }
    QPushButton *localTypeButton() const { return m_LoginTypeLocalBtn; }
    QPushButton *cloudTypeButton() const { return m_LoginTypeCloudBtn; }
    QPushButton *helpButton() const { return m_btnViewHelp; }

    using QDialog::accept;

public slots:
    // Result of an attempt of the retry thread.
    void accept(int ret);
    void reject() override;

private slots:
    void onLoginBtnClicked();
    void onCancelBtnClicked();
    void UserNameCmbBoxValueChanged();
    void UserNameCmbBoxTextChanged();
    void onbtnCloseclicked();
    void AutoLoginChkStateChanged();
    void onViewHelpBtnClicked();
    void onLoginTypeLocalBtnClicked();
    void onLoginTypeCloudBtnClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int automaticResult();
    // Remembered passwords are no longer filled in (the box is emptied).
    void hideRememberedPassword();
    void buildForm();
    void applyLook();
    void loadUsers();
    void loadLoginSettings();
    void selectLastUserType();
    void fillUserList();
    void fitFieldsToPlaceholders();
    void selectType(int type);
    void restyleTypeButtons();
    // Widens the two log-in type buttons to the wider of their texts.
    void fitTypeButtons();
    void createSdkCore();
    int platformLogin(const QByteArray &user, const QByteArray &password);
    void showResult(int code);
    // Remembers the log-in: item 16 and the user's row, with the name and
    // password the log-in was made with.
    void saveLoginSettings(const QByteArray &name, const QByteArray &password);
    void stopRetryThread();
    void refreshCredentials();
    void readCredentials(QByteArray *user, QByteArray *password);
    QByteArray lastUser() const;

    QLabel *m_lblUserName = nullptr;
    QLabel *m_lblPassword = nullptr;
    QPushButton *m_LoginBtn = nullptr;
    QLineEditPassword *m_PasswordlineEdit = nullptr;
    QLabel *m_lblTextTitle = nullptr;
    QCheckBox *m_AutoLoginChk = nullptr;
    QCheckBox *m_RememberPwdChk = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_btnClose = nullptr;
    QComboBox *m_UserNameCmbBox = nullptr;
    QPushButton *m_btnViewHelp = nullptr;
    QPushButton *m_LoginTypeLocalBtn = nullptr;
    QPushButton *m_LoginTypeCloudBtn = nullptr;

    QWidget *m_parent = nullptr;
    QVector<LocalUserRecord> m_users;
    LocalUserRecord m_current{};
    int m_selectedType = 0;
    int m_language = 0;
    bool m_createdCore = false;
    bool m_retryAbandoned = true;
    bool m_hideRememberedPassword = false;
    LoginThread m_thread;

    QMutex m_credentialsMutex;
    QByteArray m_credentialsUser;
    QByteArray m_credentialsPassword;
};

#endif
