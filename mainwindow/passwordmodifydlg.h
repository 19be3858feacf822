#ifndef PAVOLEN_MAINWINDOW_PASSWORDMODIFYDLG_H
#define PAVOLEN_MAINWINDOW_PASSWORDMODIFYDLG_H

#include <tessaro.h>

#include <QDialog>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

// Lets the logged-in local user change the password stored in the local
// database: old password, new password and its confirmation. A successful
// change also becomes the password that unlocks the lock screen.
class PasswordModifyDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordModifyDlg(QWidget *parent = nullptr);
    ~PasswordModifyDlg() override;

    QLineEdit *userNameEdit() const { return le_UseName; }
    QLineEdit *oldPasswordEdit() const { return le_OldPassword; }
    QLineEdit *newPasswordEdit() const { return le_NewPassword; }
    QLineEdit *confirmEdit() const { return le_NewPasswordSure; }
    QPushButton *sureButton() const { return btn_Sure; }
    // False when no stored local user has the logged-in name: then nothing
    // can be changed and nothing is written.
    bool hasUserRecord() const { return m_hasUser; }
    int lastSaveResult() const { return m_saveResult; }

public slots:
    void onSureBtnClicked();
    void onCancleBtnClicked();
    void onDlgClose();

private:
    void showMessage(const QString &title, const QString &text);

    QLabel *label_4 = nullptr;
    QLineEdit *le_UseName = nullptr;
    QLabel *label = nullptr;
    QLineEdit *le_OldPassword = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *le_NewPassword = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *le_NewPasswordSure = nullptr;
    QPushButton *btn_Sure = nullptr;
    QPushButton *btn_Cancle = nullptr;

    QVector<LocalUserRecord> m_users;
    LocalUserRecord m_user{};
    bool m_hasUser = false;
    int m_saveResult = 0;
};

#endif
