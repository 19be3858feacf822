#ifndef PAVOLEN_WIDGETS_INPUTPASSWORDDLG_H
#define PAVOLEN_WIDGETS_INPUTPASSWORDDLG_H

#include "dropshadowwidget.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A small prompt for a user name and a password, for callers that need one.
class InputPasswordDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit InputPasswordDlg(QWidget *parent = nullptr);
    ~InputPasswordDlg() override;

    // Shows the prompt; on OK the two texts are written to the outputs.
    void setPrompt(const QString &prompt, QString *userName, QString *password);

    QLineEdit *userNameEdit() const { return m_UserNamelineEdit; }
    QLineEdit *passwordEdit() const { return m_PassWdlineEdit; }
    QLabel *infoLabel() const { return m_lblTextInfo; }
    QPushButton *okButton() const { return m_OKBtn; }

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_lblIPTitle = nullptr;
    QLabel *m_lblUserName = nullptr;
    QLineEdit *m_UserNamelineEdit = nullptr;
    QLabel *m_lblPassword = nullptr;
    QLineEdit *m_PassWdlineEdit = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_btnClose = nullptr;
    QString *m_userName = nullptr;
    QString *m_passwordOut = nullptr;
};

#endif
