/*
 * Shows three fixed lines of text on how to register an account, in a read-only list inside a
 * titled group box. The constructor does nearly all the work: it places the widgets by fixed
 * coordinates, fills the model and centres the dialog on its parent. After that the dialog reacts
 * just to its close button and to painting.
 */
#include "viewhelpdlg.h"

#include "dialogform.h"
#include "titlestrip.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

ViewHelpDlg::ViewHelpDlg(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("ViewHelpDlg"));
    resize(374, 279);
    setWindowTitle(tr("ViewHelpDlg"));
    m_lbTitle = formLabel(this, "lb_Title", tr("Cloud platform registration account"), QRect(10, 0, 300, 20));
    m_lbTitle->setMinimumWidth(300);
    QFont font = m_lbTitle->font();
    font.setPointSize(10);
    font.setBold(true);
    m_lbTitle->setFont(font);
    m_btnClose = formButton(this, "btn_Close", QString(), QRect(350, 0, 23, 23));
    m_btnClose->setFixedSize(23, 23);
    m_groupBox = new QGroupBox(tr("Account registered through Pavolen APP:"), this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setMinimumSize(300, 200);
    m_groupBox->setGeometry(10, 50, 354, 220);
    auto *grid = new QGridLayout(m_groupBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_listView = new QListView(m_groupBox);
    m_listView->setObjectName(QStringLiteral("listView"));
    grid->addWidget(m_listView, 0, 0);

    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    connect(m_btnClose, &QPushButton::clicked, this, &ViewHelpDlg::onbtnCloseclicked);

    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setWordWrap(true);
    // QListView::setModel() does not take ownership, so the dialog is the model's parent and
    // deletes it.
    m_model = new QStandardItemModel(this);
    const QString rows[] = {
        tr("1. Mobile phone number registration (enter mobile phone number);"),
        tr("2. Email registration (enter email);"),
        tr("3. WeChat registration (enter the user name, log in to Pavolen APP through WeChat and click [My] to "
           "view the user name, enter the account management to set the password);"),
    };
    for (const QString &row : rows)
        m_model->appendRow(new QStandardItem(row));
    m_listView->setModel(m_model);

    // Without a parent the window system chooses the position. A parent at (100, 100) of 800x600
    // puts this 374x279 dialog at x = 100 + 426 / 2 = 313, y = 100 + 321 / 2 = 260.
    if (parent) {
        const QRect p = parent->geometry();
        move(p.x() + (p.width() - width()) / 2, p.y() + (p.height() - height()) / 2);
    }
}

ViewHelpDlg::~ViewHelpDlg() = default;

void ViewHelpDlg::onbtnCloseclicked()
{
    close();
    // Leaves QDialog::Rejected as the result a caller of exec() gets.
    reject();
}

void ViewHelpDlg::paintEvent(QPaintEvent *event)
{
    // The base class paints first; the strip would otherwise be painted over.
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}
