/*
 * Builds and runs the input form that two dialogs share. build() has to come first, since the
 * other member functions, apart from the static ones, use the widgets it creates. The dialogs add
 * the protocol items themselves, with the protocol value as item data, and connect the buttons.
 * From then on the box's current item decides which rows show, which checks inputError() makes and
 * which protocol fillRecord() stores.
 */
#include "channelloginform.h"

#include "nvrchannelrecords.h"
#include "channeladdress.h"

#include "dialogform.h"
#include "systemutils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
constexpr int kMaxLoginChars = 31;
} // namespace

// The dialog is the parent of the widgets and deletes them; the pointers here merely refer to
// them. ctx serves as object name, window title and translation context at once. Without
// withAddress, ipEdit stays null, which the other functions take to mean that there is no address
// row.
void ChannelLoginForm::build(QDialog *dialog, const char *ctx, const char *titleText, int width, int height,
                             bool withAddress)
{
    dialog->setObjectName(QLatin1String(ctx));
    dialog->setWindowTitle(QLatin1String(ctx));
    dialog->resize(width, height);
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(10, 0, 0, 10);
    auto *titleRow = new QHBoxLayout;
    title = new QLabel(QCoreApplication::translate(ctx, titleText), dialog);
    title->setObjectName(QStringLiteral("m_lblTextTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(27);
    close = new QPushButton(dialog);
    close->setObjectName(QStringLiteral("m_btnClose"));
    close->setFixedSize(20, 20);
    skinCloseButton(close, QStringLiteral("mw_closeA.png"));
    titleRow->addStretch(1);
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    titleRow->addWidget(close, 0, Qt::AlignTop);
    outer->addLayout(titleRow);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 10, 20, 0);
    grid->setVerticalSpacing(8);
    int row = 0;
    // Appends one row, returning the edit and storing the label through the pointer. The shared
    // row counter closes the gap when the address is left out: the user name is then on row 0
    // instead of row 1.
    const auto addRow = [&](const char *labelName, const char *text, const char *editName, QLabel **label) {
        *label = new QLabel(tr(text), dialog);
        (*label)->setObjectName(QLatin1String(labelName));
        (*label)->setFixedWidth(125);
        auto *edit = new QLineEdit(dialog);
        edit->setObjectName(QLatin1String(editName));
        edit->setFixedWidth(200);
        grid->addWidget(*label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
        return edit;
    };
    if (withAddress)
        ipEdit = addRow("m_lblIPAddr", QT_TRANSLATE_NOOP("ChannelLoginForm", "IPAddress"), "m_IPAddrlineEdit", &ipLabel);
    userEdit = addRow("m_lblUserName", QT_TRANSLATE_NOOP("ChannelLoginForm", "User Name"), "m_UserNamelineEdit",
                      &userLabel);
    passwordEdit = addRow("m_lblPassWd", QT_TRANSLATE_NOOP("ChannelLoginForm", "Password"), "m_PassWdlineEdit",
                          &passwordLabel);
    protocolLabel = new QLabel(tr("Protocol"), dialog);
    protocolLabel->setObjectName(QStringLiteral("m_lblProtocol"));
    protocolLabel->setFixedWidth(125);
    protocolBox = new QComboBox(dialog);
    protocolBox->setObjectName(QStringLiteral("m_ProtocolCmbBox"));
    protocolBox->setFixedWidth(200);
    grid->addWidget(protocolLabel, row, 0);
    grid->addWidget(protocolBox, row, 1);
    ++row;
    portEdit = addRow("m_lblPort", QT_TRANSLATE_NOOP("ChannelLoginForm", "Port"), "m_PortlineEdit", &portLabel);
    mainPathEdit = addRow("m_lblMainStreamPath", QT_TRANSLATE_NOOP("ChannelLoginForm", "main stream path"),
                          "m_mainStreamPathEdit", &mainPathLabel);
    subPortEdit = addRow("m_lblSubStreamPort", QT_TRANSLATE_NOOP("ChannelLoginForm", "sub stream port"),
                         "m_subStreamPortEdit", &subPortLabel);
    subPathEdit = addRow("m_lblSubStreamPath", QT_TRANSLATE_NOOP("ChannelLoginForm", "sub stream path"),
                         "m_subStreamPathEdit", &subPathLabel);
    outer->addLayout(grid);

    hint = new QLabel(dialog);
    hint->setObjectName(QStringLiteral("m_lblTextInfo"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    setLabelStyle(hint, Qt::red, 12);
    outer->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 20, 0);
    buttons->addStretch(1);
    ok = new QPushButton(tr("OK"), dialog);
    ok->setObjectName(QStringLiteral("m_OKBtn"));
    cancel = new QPushButton(tr("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("m_CancelBtn"));
    // Push buttons in a QDialog are auto-default; turning that off keeps the Enter key from
    // choosing Cancel.
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    passwordEdit->setEchoMode(QLineEdit::Password);
    limitLoginEdit(userEdit);
    limitLoginEdit(passwordEdit);
    // The validator matches the pattern against the whole text, so a sixth digit is refused. The
    // field can still be emptied, which inputError() catches.
    portEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,5}")), portEdit));
    // Hidden until applyProtocol() runs with RTSP selected; the grid gives hidden rows no height
    // for their widgets.
    for (QWidget *w : {static_cast<QWidget *>(mainPathLabel), static_cast<QWidget *>(mainPathEdit),
                       static_cast<QWidget *>(subPortLabel), static_cast<QWidget *>(subPortEdit),
                       static_cast<QWidget *>(subPathLabel), static_cast<QWidget *>(subPathEdit)})
        w->hide();
}

void ChannelLoginForm::limitLoginEdit(QLineEdit *edit)
{
    // One compiled pattern serves every edit, while each validator belongs to its edit. It checks
    // typed input; text set by setText() is not held to it.
    static const QRegularExpression noCjk(QStringLiteral("^[^\\x{4E00}-\\x{9FA5}]*$"));
    edit->setMaxLength(kMaxLoginChars);
    edit->setValidator(new QRegularExpressionValidator(noCjk, edit));
}

int ChannelLoginForm::protocol() const
{
    // Gives -1 when nothing is selected, which applyProtocol() ignores.
    return protocolBox->currentIndex() < 0 ? -1 : protocolBox->currentData().toInt();
}

void ChannelLoginForm::setRtspAllowed(bool allowed)
{
    // Repeated calls with the same value change nothing. Removing RTSP while it is selected moves
    // the selection, so a connected dialog gets its protocol slot called. RTSP is appended last,
    // so the first item keeps index 0.
    const int index = protocolBox->findData(int(NvrProtocolRtsp));
    if (index >= 0 && !allowed)
        protocolBox->removeItem(index);
    else if (index < 0 && allowed)
        protocolBox->addItem(QStringLiteral("RTSP"), int(NvrProtocolRtsp));
}

QString ChannelLoginForm::defaultPort(int protocol)
{
    switch (protocol) {
    case NvrProtocolOnvif: return QStringLiteral("80");
    case NvrProtocolRtsp: return QStringLiteral("554");
    // HRX and any unknown value share this port.
    default: return QStringLiteral("8091");
    }
}

void ChannelLoginForm::applyProtocol()
{
    const int p = protocol();
    if (p < NvrProtocolHrx || p > NvrProtocolRtsp)
        return;
    // Replaces a typed port too, so a caller with a stored port must set it after this call.
    portEdit->setText(defaultPort(p));
    const bool rtsp = p == NvrProtocolRtsp;
    portLabel->setText(rtsp ? tr("main stream port") : tr("Port"));
    if (ipEdit) {
        ipLabel->setText(rtsp ? tr("device Address") : tr("IPAddress"));
        ipEdit->setPlaceholderText(rtsp ? tr("set IP address or domain name") : tr("set IP address"));
        // setValidator() does not delete the old validator, which would stay as a child of the
        // edit after each change. Under RTSP none is set again, so a domain name can be typed.
        delete ipEdit->validator();
        if (!rtsp)
            ipEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(ChannelAddress::ipv4Pattern()), ipEdit));
    }
    for (QWidget *w : {static_cast<QWidget *>(mainPathLabel), static_cast<QWidget *>(mainPathEdit),
                       static_cast<QWidget *>(subPortLabel), static_cast<QWidget *>(subPortEdit),
                       static_cast<QWidget *>(subPathLabel), static_cast<QWidget *>(subPathEdit)})
        w->setVisible(rtsp);
    // Leaving RTSP keeps the texts in the hidden fields; coming back overwrites them with these
    // defaults.
    if (rtsp) {
        mainPathEdit->setText(QStringLiteral("mpeg4"));
        subPortEdit->setText(QStringLiteral("554"));
        subPathEdit->setText(QStringLiteral("mpeg4cif"));
    }
    // The message may concern a field or rule of the former protocol.
    hint->clear();
}

QString ChannelLoginForm::inputError() const
{
    const bool rtsp = protocol() == NvrProtocolRtsp;
    if (ipEdit && ipEdit->text().isEmpty())
        return tr("The IP address can not be empty");
    if (userEdit->text().isEmpty())
        return tr("The username cannot be empty");
    if (passwordEdit->text().isEmpty())
        return tr("The password cannot be empty");
    if (portEdit->text().isEmpty())
        return tr("The port cannot be empty");
    if (rtsp && mainPathEdit->text().isEmpty())
        return tr("The main stream path cannot be empty");
    // Compares just whether the two are empty. Port 554 with no path is refused; both empty passes
    // and means no sub stream is configured.
    if (rtsp && subPortEdit->text().isEmpty() != subPathEdit->text().isEmpty())
        return tr("The sub stream config of rtsp should be all empty or all not empty");
    // Needed besides the validator, which lets an unfinished text such as "192.168.1" stand in the
    // field. RTSP is exempt because it also takes domain names.
    if (ipEdit && !rtsp && !ChannelAddress::isIpv4(ipEdit->text()))
        return tr("IP address is not legal");
    return QString();
}

// Expects a form that inputError() has passed. Channel number, address and name are left to the
// caller.
void ChannelLoginForm::fillRecord(NvrChannelRecord *r) const
{
    r->protocol = protocol();
    r->ctrlPort = portEdit->text().toInt();
    // The one port field supplies both values, whatever the protocol.
    r->rtspMainPort = r->ctrlPort;
    putText(r->userName, userEdit->text().toUtf8());
    putText(r->password, passwordEdit->text().toUtf8());
    putText(r->rtspMainPath, mainPathEdit->text().toUtf8());
    // An empty sub stream port becomes 0. The RTSP values are written for the other protocols as
    // well, from the hidden fields.
    r->rtspSubPort = subPortEdit->text().toInt();
    putText(r->rtspSubPath, subPathEdit->text().toUtf8());
}
