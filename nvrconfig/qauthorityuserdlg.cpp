/*
 * Shows one account's rights as check boxes and sends them back with the rest of the account. The
 * caller names the account with setUserRecord, then showUserAuthority ticks the boxes from the
 * page's record. OK looks the record up again, replaces its two rights texts and sends it, and the
 * page is updated only if the send succeeds. The order of the boxes ties the parts together: box i
 * stands for character i of the rights text.
 */
#include "qauthorityuserdlg.h"

#include "devinfo.h"
#include "nvrform.h"
#include "nvruserrecord.h"
#include "qnvrwebmessagebox.h"
#include "qsyscnfusersetting.h"
#include "remoteconfighelper.h"
#include "textroom.h"
#include "titlestrip.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Both groups in four columns, 130 apart, or as wide as the longest caption
// of a column needs.
void placeBoxes(const QVector<QCheckBox *> &local, const QVector<QCheckBox *> &remote)
{
    constexpr int kColumns = 4;
    int x = 30;
    for (int column = 0; column < kColumns; ++column) {
        // 128 plus the gap of 2 gives the usual pitch of 130. A caption needing 150 makes its
        // column 150 wide and moves the later columns right by 22.
        int width = 128;
        // Both groups are measured before either is placed, so that a column has one width and
        // lines up in both.
        for (const QVector<QCheckBox *> *boxes : {&local, &remote}) {
            for (int i = column; i < boxes->size(); i += kColumns)
                width = qMax(width, textWidth(boxes->at(i)));
        }
        for (const auto &group : {std::make_pair(&local, 60), std::make_pair(&remote, 160)}) {
            // The index fills the rows from left to right: local box 5 is in column 1, row 1, at y
            // 60 + 20 = 80.
            for (int i = column; i < group.first->size(); i += kColumns)
                group.first->at(i)->setGeometry(x, group.second + 20 * (i / kColumns), width, 20);
        }
        x += width + 2;
    }
}

QString rightsOf(const QVector<QCheckBox *> &boxes)
{
    // The counterpart of checkFrom, in the same order: nine boxes with the first and third checked
    // give "101000000".
    QString out;
    for (const QCheckBox *b : boxes)
        out += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

void checkFrom(const QVector<QCheckBox *> &boxes, const QString &rights)
{
    // Stops at the shorter of the two. Boxes beyond the end of the text are left as they are, so
    // the caller has to clear them first.
    for (int i = 0; i < boxes.size() && i < rights.size(); ++i)
        boxes[i]->setChecked(rights.at(i) == QLatin1Char('1'));
}

} // namespace

QAuthorityUserDlg::QAuthorityUserDlg(QSysCnfUserSetting *page)
    : DropShadowWidget(page), m_page(page)
{
    setObjectName(QStringLiteral("QAuthorityUserDlg"));
    setFixedSize(560, 286);
    m_messageBox = new QNvrWebMessageBox(this);
    m_labelLocalAuth = NvrForm::heading(this, "m_labelLocalAuth", tr("Local Authority"));
    m_labelLocalAuth->setGeometry(20, 36, 200, 20);
    m_labelRemoteAuth = NvrForm::heading(this, "m_labelRemoteAuth", tr("Remote Authority"));
    m_labelRemoteAuth->setGeometry(20, 136, 200, 20);
    // The position in this list is the position in LocalAuthority. Moving a caption would make its
    // box grant a different right, and the number of captions has to stay equal to kLocalRights.
    const QStringList local = {tr("System Config"), tr("Record Contrl"), tr("Playback"),   tr("Preview"),
                               tr("PTZ Control"),   tr("File Manager"),  tr("Record Back"), tr("Shutdown"),
                               tr("Email Notify")};
    // The same rule for RemoteAuthority and kRemoteRights. The orders differ: Playback is third in
    // the local list but sixth here, so one rights text cannot stand in for the other.
    const QStringList remote = {tr("System Config"), tr("Record Contrl"), tr("Voice Talk"), tr("RS422 Out"),
                                tr("Alarm Output"),  tr("Playback"),      tr("Preview"),    tr("PTZContrl"),
                                tr("Update"),        tr("Shutdown")};
    for (int i = 0; i < local.size(); ++i) {
        auto *box = new QCheckBox(local.at(i), this);
        box->setObjectName(QStringLiteral("m_checkBoxLocal%1").arg(i + 1));
        m_localBoxes.append(box);
    }
    for (int i = 0; i < remote.size(); ++i) {
        auto *box = new QCheckBox(remote.at(i), this);
        box->setObjectName(QStringLiteral("m_checkBoxRemote%1").arg(i + 1));
        m_remoteBoxes.append(box);
    }
    // Only once both lists are full, since a column's width depends on the captions of both
    // groups.
    placeBoxes(m_localBoxes, m_remoteBoxes);
    m_btnOK = NvrForm::button(this, "m_btnOK", tr("OK"));
    m_btnOK->setGeometry(450, 240, 75, 23);
    m_btnClose = NvrForm::closeButton(this);
    connect(m_btnClose, &QPushButton::clicked, this, &QAuthorityUserDlg::onCloseBtnClicked);
    connect(m_btnOK, &QPushButton::clicked, this, &QAuthorityUserDlg::onOKBtnClicked);
    hide();
}

void QAuthorityUserDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void QAuthorityUserDlg::setUserRecord(const QString &userName)
{
    // Keeps the name only; the boxes still show the previous account until showUserAuthority is
    // called.
    m_userName = userName;
}

void QAuthorityUserDlg::clearChecks()
{
    for (QCheckBox *b : m_localBoxes + m_remoteBoxes)
        b->setChecked(false);
}

void QAuthorityUserDlg::showUserAuthority()
{
    // Clearing first matters twice: a short rights text leaves its last boxes untouched, and an
    // account no longer listed leaves all of them unchecked.
    clearChecks();
    if (const NvrUserRecord *r = m_page->findUser(m_userName)) {
        checkFrom(m_localBoxes, r->LocalAuthority);
        checkFrom(m_remoteBoxes, r->RemoteAuthority);
    }
}

QString QAuthorityUserDlg::localAuthority() const
{
    return rightsOf(m_localBoxes);
}

QString QAuthorityUserDlg::remoteAuthority() const
{
    return rightsOf(m_remoteBoxes);
}

void QAuthorityUserDlg::showMessage(const QString &text)
{
    m_messageBox->setTitle(tr("Hint"));
    m_messageBox->setText(text);
    m_messageBox->show();
}

bool QAuthorityUserDlg::sendAuthority(const NvrUserRecord &record)
{
    // The device is asked for at each send and not kept, so the send goes to the one the page is
    // bound to at that moment.
    DRV_DEV_INFO *d = m_page->boundDevice();
    if (!d || d->loginHandle == 0)
        return false;
    if (d->loginHandle < 0) {
        showMessage(tr("Please Load Device First!"));
        return false;
    }
    // Operation 3, modify. The record must be complete, not just the rights.
    const QByteArray text = record.setText(3);
    if (RemoteConfigHelper::instance().setQXLocDVRConfig(d->loginHandle, QSysCnfUserSetting::kSet, text.constData(),
                                                         -1)
        < 0) {
        showMessage(tr("Authority change failure!"));
        return false;
    }
    return true;
}

void QAuthorityUserDlg::onOKBtnClicked()
{
    const NvrUserRecord *listed = m_page->findUser(m_userName);
    // If the account has left the list, nothing is sent and the dialog stays open.
    if (!listed)
        return;
    // The whole account as the page holds it, its password included.
    NvrUserRecord record = *listed;
    // Only the copy is changed, so a failed send leaves the page's record as it was. The e-mail,
    // status and log-in state go back as the page holds them.
    record.LocalAuthority = localAuthority();
    record.RemoteAuthority = remoteAuthority();
    // After a failure the boxes keep the user's choice for another try.
    if (sendAuthority(record)) {
        m_page->updateUser(record);
        hide();
    }
}

void QAuthorityUserDlg::onCloseBtnClicked()
{
    // Drops changes that were not sent; the page's record was never touched by them.
    clearChecks();
    hide();
}
