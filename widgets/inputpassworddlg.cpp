/*
 * Builds a modal-style form with two line edits and hands their texts back through pointers. A
 * caller first passes the prompt and the two output strings to setPrompt(), then runs the dialog;
 * the OK button and the Enter keys both end in onbtnOkClicked(), which checks the texts, writes
 * them out and accepts. Cancel and the close button reject without touching the outputs.
 */
#include "inputpassworddlg.h"

#include "dialogform.h"
#include "titlestrip.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

InputPasswordDlg::InputPasswordDlg(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("InputPasswordDlg"));
    resize(400, 260);
    setWindowTitle(tr("InputPasswordDlg"));
    m_lblIPTitle = formLabel(this, "m_lblIPTitle", QString(), QRect(60, 40, 231, 16));
    m_lblUserName = formLabel(this, "m_lblUserName", tr("Please input user name:"), QRect(60, 70, 271, 16));
    m_UserNamelineEdit = new QLineEdit(this);
    m_UserNamelineEdit->setObjectName(QStringLiteral("m_UserNamelineEdit"));
    m_UserNamelineEdit->setGeometry(60, 90, 271, 20);
    m_lblPassword = formLabel(this, "m_lblPassword", tr("Please input user password:"), QRect(60, 130, 271, 16));
    m_PassWdlineEdit = new QLineEdit(this);
    m_PassWdlineEdit->setObjectName(QStringLiteral("m_PassWdlineEdit"));
    m_PassWdlineEdit->setGeometry(60, 150, 271, 20);
    // Only the display is masked; text() still returns the password as typed.
    m_PassWdlineEdit->setEchoMode(QLineEdit::Password);
    m_OKBtn = formButton(this, "m_OKBtn", tr("OK"), QRect(200, 210, 75, 23));
    m_CancelBtn = formButton(this, "m_CancelBtn", tr("Cancel"), QRect(290, 210, 75, 23));
    // Starts empty and is filled by onbtnOkClicked() when a text is missing.
    m_lblTextInfo = formLabel(this, "m_lblTextInfo", QString(), QRect(20, 180, 331, 20));
    // Flush with the right edge: x 380 plus width 20 gives the form's 400, so a new form width
    // means moving this button too.
    m_btnClose = formButton(this, "m_btnClose", QString(), QRect(380, 0, 20, 21));
    skinCloseButton(m_btnClose, QStringLiteral("mw_closeA.png"));
    connect(m_btnClose, &QPushButton::clicked, this, &InputPasswordDlg::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &InputPasswordDlg::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &InputPasswordDlg::onbtnCancleClicked);
}

InputPasswordDlg::~InputPasswordDlg() = default;

// Only the pointers are kept, so both strings must outlive the dialog's run. The line edits are
// neither cleared nor filled from them.
void InputPasswordDlg::setPrompt(const QString &prompt, QString *userName, QString *password)
{
    m_lblIPTitle->setText(prompt);
    m_userName = userName;
    m_passwordOut = password;
}

void InputPasswordDlg::onbtnCloseclicked()
{
    close();
    reject();
}

void InputPasswordDlg::onbtnOkClicked()
{
    const QString name = m_UserNamelineEdit->text();
    const QString password = m_PassWdlineEdit->text();
    // An empty text keeps the dialog open with the outputs unchanged. Nothing is trimmed, so a
    // single blank counts as filled in.
    if (name.isEmpty() || password.isEmpty()) {
        m_lblTextInfo->setText(tr("The added user information is incomplete, please confirm"));
        return;
    }
    // Each output is optional on its own; a null pointer just skips that text.
    if (m_userName)
        *m_userName = name;
    if (m_passwordOut)
        *m_passwordOut = password;
    accept();
}

void InputPasswordDlg::onbtnCancleClicked()
{
    reject();
}

void InputPasswordDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape is consumed here and does not reach the base class, so the key does not dismiss
        // the dialog.
        event->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onbtnOkClicked();
        break;
    default:
        DropShadowWidget::keyPressEvent(event);
    }
}

void InputPasswordDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}
