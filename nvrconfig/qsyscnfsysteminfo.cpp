/*
 * Shows an NVR's identity, versions and telnet port as fixed text with copy buttons, and draws a
 * QR code from its cloud ID and a password. The constructor creates the widgets, layoutUi places
 * and connects them, and requestData sends the queries. Answers enter through onAnswer and end in
 * applyAttributes, which fills the fields and, on the cloud ID, starts the chain showQrCode,
 * qrText, drawQrCode. The window's cloud password is shared state: requestData empties it, and the
 * QR code uses whatever it holds when the system answer is parsed.
 */
#include "qsyscnfsysteminfo.h"

#include "cnvrconfig.h"
#include "devinfo.h"
#include "nvranswer.h"
#include "nvrform.h"
#include "nvrqrcredential.h"
#include "sdkcore.h"

#include <dravik.h>
#include <qrencode.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cstring>

namespace {

// The maker's pages: where to read more, and the phone app's download
// address that the QR code carries.
const char kMoreInformationAddress[] = "https://www.pavolen.example/support";
const char kAppDownloadAddress[] = "https://app.pavolen.example/download?s=";
// The limit covers the whole text including the 39-character address, so up to 984 bytes remain
// for the scrambled part. A text of exactly 1023 bytes still passes.
constexpr int kMaxQrText = 1023;
constexpr int kMaxCloudId = 63;

} // namespace

QSysCnfSystemInfo::QSysCnfSystemInfo(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    // The application owns the clipboard, so the page keeps the pointer without ever deleting it.
    m_clipboard = QGuiApplication::clipboard();
    m_labelBaseInfo = NvrForm::heading(this, "m_labelBaseInfo", tr("Basic Infomation"));
    m_SplitLine1 = new QLabel(this);
    m_labelProductModel = NvrForm::rowLabel(this, "m_labelProductModel", tr("Product Model"));
    m_lineEditProductModel = NvrForm::lineEdit(this, "m_lineEditProductModel");
    m_labelCloudIDNum = NvrForm::rowLabel(this, "m_labelCloudIDNum", tr("Cloud ID"));
    m_lineEditCloudIDNum = NvrForm::lineEdit(this, "m_lineEditCloudIDNum");
    m_btnCloudIdCopy = NvrForm::button(this, "m_btnCloudIdCopy", tr("copy"));
    m_labelProductSerialNum = NvrForm::rowLabel(this, "m_labelProductSerialNum", tr("Serial Number"));
    m_lineEditProductSerialNum = NvrForm::lineEdit(this, "m_lineEditProductSerialNum");
    m_btnSnCopy = NvrForm::button(this, "m_btnSnCopy", tr("copy"));
    m_labelSoftVersion = NvrForm::rowLabel(this, "m_labelSoftVersion", tr("Sofware Version"));
    m_lineEditSoftVersion = NvrForm::lineEdit(this, "m_lineEditSoftVersion");
    m_btnSoftVersion = NvrForm::button(this, "m_btnSoftVersion", tr("copy"));
    m_labelHardVersion = NvrForm::rowLabel(this, "m_labelHardVersion", tr("Hardware Version"));
    m_lineEditHardVersion = NvrForm::lineEdit(this, "m_lineEditHardVersion");
    m_labelTelnetPort = NvrForm::rowLabel(this, "m_labelTelnetPort", tr("Telnet Port"));
    m_lineEditTelnetPort = NvrForm::lineEdit(this, "m_lineEditTelnetPort");
    m_btnTelnetPort = NvrForm::button(this, "m_btnTelnetPort", tr("copy"));
    m_labelMoreData = NvrForm::rowLabel(this, "m_labelMoreData", tr("Get more Information"));
    m_lineEditMoreData = NvrForm::lineEdit(this, "m_lineEditMoreData");
    m_lineEditMoreData->setText(QLatin1String(kMoreInformationAddress));
    m_labelWeChatPavolen = NvrForm::rowLabel(this, "m_labelWeChatPavolen", tr("Follow the Public WeChat"));
    m_lineEditWeChatPavolen = NvrForm::lineEdit(this, "m_lineEditWeChatPavolen");
    m_lineEditWeChatPavolen->setText(QStringLiteral("Pavolen"));
    m_labelMobilSurveillance = NvrForm::heading(this, "m_labelMobilSurveillance", tr("Phone Monitoring"));
    m_SplitLine2 = new QLabel(this);
    m_labelQRcodeTip = NvrForm::heading(this, "m_labelQRcodeTip", QString());
    m_labelQRcodeTip->setWordWrap(true);
    m_labelQrCode = NvrForm::label(this, "label", QString());
    // Both labels stay hidden until an answer supplies a cloud ID and a password is at hand.
    setQrVisible(false);
    for (QLineEdit *e : {m_lineEditProductModel, m_lineEditCloudIDNum, m_lineEditProductSerialNum,
                         m_lineEditSoftVersion, m_lineEditHardVersion, m_lineEditTelnetPort, m_lineEditMoreData,
                         m_lineEditWeChatPavolen}) {
        // The fields change only through setText. The copy buttons are separate widgets and are
        // not disabled with them.
        e->setReadOnly(true);
        e->setEnabled(false);
    }
}

// Positions are absolute and the connections unique, so a repeated call gives the same page.
void QSysCnfSystemInfo::layoutUi()
{
    m_labelBaseInfo->setGeometry(30, 20, 200, 25);
    m_SplitLine1->setGeometry(20, 45, 700, 1);
    // Rows are 31 pixels apart, a 25-pixel field plus a 6-pixel gap: 70, 101, 132 and so on. A
    // null copy pointer marks a row without a button.
    const struct
    {
        QLabel *label;
        QLineEdit *edit;
        QPushButton *copy;
        int y;
    } rows[] = {{m_labelProductModel, m_lineEditProductModel, nullptr, 70},
                {m_labelCloudIDNum, m_lineEditCloudIDNum, m_btnCloudIdCopy, 101},
                {m_labelProductSerialNum, m_lineEditProductSerialNum, m_btnSnCopy, 132},
                {m_labelSoftVersion, m_lineEditSoftVersion, m_btnSoftVersion, 163},
                {m_labelHardVersion, m_lineEditHardVersion, nullptr, 194},
                {m_labelTelnetPort, m_lineEditTelnetPort, m_btnTelnetPort, 225},
                {m_labelMoreData, m_lineEditMoreData, nullptr, 256},
                {m_labelWeChatPavolen, m_lineEditWeChatPavolen, nullptr, 287}};
    for (const auto &row : rows) {
        row.label->setGeometry(60, row.y, 240, 25);
        row.edit->setGeometry(315, row.y, 260, 25);
        if (row.copy)
            row.copy->setGeometry(590, row.y, 75, 25);
    }
    m_labelMobilSurveillance->setGeometry(30, 318, 200, 25);
    m_SplitLine2->setGeometry(20, 343, 700, 1);
    styleSeparator(m_SplitLine1);
    styleSeparator(m_SplitLine2);
    // The tip and the second separator must be placed before the QR label, which reads their
    // geometry. QRect::right() is 60 + 240 - 1 = 299, so the label starts at x 309; the
    // separator's bottom() is 343, which gives y 349.
    m_labelQRcodeTip->setGeometry(60, 398, 240, 50);
    m_labelQRcodeTip->setText(tr("Scan QR code Download APP,\nget the device ID"));
    // Close under the separator: the code keeps clear of the window's frame.
    m_labelQrCode->setGeometry(m_labelQRcodeTip->geometry().right() + 10, m_SplitLine2->geometry().bottom() + 6,
                               kQrSize, kQrSize);
    // Without the unique flag, a second layout pass would connect the slot again and one click
    // would run it twice.
    connect(m_btnCloudIdCopy, &QPushButton::clicked, this, &QSysCnfSystemInfo::onbtnCloudIdCopyClicked,
            Qt::UniqueConnection);
    connect(m_btnSnCopy, &QPushButton::clicked, this, &QSysCnfSystemInfo::onBtnSnCopyClicked, Qt::UniqueConnection);
    connect(m_btnSoftVersion, &QPushButton::clicked, this, &QSysCnfSystemInfo::onBtnSoftVersionClicked,
            Qt::UniqueConnection);
    connect(m_btnTelnetPort, &QPushButton::clicked, this, &QSysCnfSystemInfo::onBtnTelnetPortClicked,
            Qt::UniqueConnection);
}

void QSysCnfSystemInfo::requestData(DRV_DEV_INFO *d)
{
    // The cloud password is asked for first (the Network page's dialog keeps
    // it for the window); both answers come back in order on the log-in.
    window()->setCloudPassword(QString());
    // Since the old password is already cleared, a cloud request that brings nothing makes
    // applyAttributes fall back to the log-in password instead of one left from an earlier
    // request.
    getConfig(kCloudGet);
    // Log-in type 1 sends the query through the platform, addressed by device ID. Any other type,
    // or a missing SDK core, takes the direct command.
    if (g_sdkCore && g_sdkCore->loginType() == 1) {
        QX_DVRSystemControl(fieldText(d->devId).constData(), kPlatformRequest, "<REQUEST_PARAM ChannelId=\"\"/>");
    } else {
        systemControl(kSystemInfo);
    }
}

void QSysCnfSystemInfo::onAnswer(int command, const char *text)
{
    // Every command other than kSystemInfo is parsed as a platform answer, so a new command needs
    // its own branch here.
    if (command == kSystemInfo)
        parseSystemInfo(text);
    else
        parsePlatformSystemInfo(text);
}

void QSysCnfSystemInfo::parseSystemInfo(const char *text)
{
    applyAttributes(text, false);
}

// The platform answer can carry text before the element of interest, so parsing starts at that
// tag. Without the tag the fields stay as they are and the page is not marked answered.
void QSysCnfSystemInfo::parsePlatformSystemInfo(const char *text)
{
    if (!text)
        return;
    const char *start = std::strstr(text, "<RESPONSE_PARAM");
    if (start)
        applyAttributes(start, true);
}

void QSysCnfSystemInfo::applyAttributes(const char *text, bool platform)
{
    NvrElement root;
    // A missing device, an unreadable root or a root with children leaves the page untouched and
    // skips markAnswered.
    if (!device() || !NvrAnswer::readRoot(text, &root) || root.hasChildren)
        return;
    // An attribute absent from the answer leaves its field with the previous value.
    for (const NvrAttribute &a : qAsConst(root.attributes)) {
        const QString value = QString::fromLatin1(a.value);
        if (a.name == "ProductModel") {
            m_lineEditProductModel->setText(value);
        } else if (a.name == "CloudID") {
            m_lineEditCloudIDNum->setText(value);
            // The cloud password the window read just before, else the
            // password this client logs in to the NVR with; without either
            // there is no code.
            QString password = window()->cloudPassword();
            if (password.isEmpty())
                password = QString::fromUtf8(fieldText(device()->password));
            if (password.isEmpty()) {
                m_qrText.clear();
                setQrVisible(false);
            } else {
                // Only the QR code uses the shortened ID: one of 70 characters appears in full in
                // the field, but its first 63 go into the code.
                showQrCode(value.left(kMaxCloudId), password);
            }
        } else if (a.name == "SerialNumber") {
            m_lineEditProductSerialNum->setText(value);
        } else if (a.name == "SoftwareVersion" || (platform && a.name == "DeviceIdentify")) {
            // DeviceIdentify counts as the software version in platform answers only. If both
            // names occur, the later one wins.
            m_lineEditSoftVersion->setText(value);
        } else if (a.name == "HardwareVersion") {
            m_lineEditHardVersion->setText(value);
        } else if (a.name == "TelnetPort") {
            m_lineEditTelnetPort->setText(value);
        }
    }
    markAnswered();
}

// Returns an empty string when no code can be built. The scrambled part is tested by itself
// because the joined text always holds at least the address.
QString QSysCnfSystemInfo::qrText(const QString &cloudId, const QString &password)
{
    const QByteArray scrambled =
        NvrQrCredential::scramble(NvrQrCredential::credential(password.toUtf8(), cloudId.toLatin1()));
    const QByteArray text = kAppDownloadAddress + scrambled;
    if (scrambled.isEmpty() || text.size() > kMaxQrText)
        return QString();
    return QString::fromLatin1(text);
}

void QSysCnfSystemInfo::setQrVisible(bool visible)
{
    m_labelQRcodeTip->setVisible(visible);
    m_labelQrCode->setVisible(visible);
}

// qrText runs only when both parts are present, and drawing only when it returned text.
void QSysCnfSystemInfo::showQrCode(const QString &cloudId, const QString &password)
{
    const QString text = cloudId.isEmpty() || password.isEmpty() ? QString() : qrText(cloudId, password);
    // A code that cannot be built or encoded is not shown, nor its tip.
    if (text.isEmpty() || !drawQrCode(text)) {
        m_qrText.clear();
        setQrVisible(false);
        return;
    }
    setQrVisible(true);
}

bool QSysCnfSystemInfo::drawQrCode(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // 2 is the smallest symbol version; the library picks a larger one when the text needs it. The
    // final 1 keeps upper and lower case distinct. A null result means encoding failed.
    QRcode *code = QRcode_encodeString(utf8.constData(), 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    if (!code) {
        m_qrText.clear();
        return false;
    }
    // Before the label has a usable size, kQrSize stands in.
    const int w = m_labelQrCode->width() > 0 ? m_labelQrCode->width() : kQrSize;
    const int h = m_labelQrCode->height() > 0 ? m_labelQrCode->height() : kQrSize;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int n = qMax(1, code->width);
    // Fractional module sizes let the symbol fill the image exactly. At 200 pixels and 37 modules,
    // whole pixels would cover only 5 * 37 = 185.
    const qreal mw = qreal(w) / n;
    const qreal mh = qreal(h) / n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The library stores one byte per module, row by row, with black in the lowest bit;
            // the other bits are masked off. With n = 25, row 1 and column 3 is byte 28.
            if (code->data[i * n + j] & 1)
                painter.drawRect(QRectF(mw * j, mh * i, mw, mh));
        }
    }
    // Painting must end before the image is converted. The symbol belongs to the caller and is
    // freed once its modules have been read.
    painter.end();
    QRcode_free(code);
    m_labelQrCode->setPixmap(QPixmap::fromImage(image));
    // The text is stored only after a successful drawing, so it matches the picture in the label.
    m_qrText = text;
    return true;
}

// The disabled field allows no selection by mouse, so the button copies its text. An empty field
// replaces the clipboard's content with empty text; the slots below work alike.
void QSysCnfSystemInfo::onbtnCloudIdCopyClicked()
{
    m_clipboard->setText(m_lineEditCloudIDNum->text());
}

void QSysCnfSystemInfo::onBtnSnCopyClicked()
{
    m_clipboard->setText(m_lineEditProductSerialNum->text());
}

void QSysCnfSystemInfo::onBtnSoftVersionClicked()
{
    m_clipboard->setText(m_lineEditSoftVersion->text());
}

void QSysCnfSystemInfo::onBtnTelnetPortClicked()
{
    m_clipboard->setText(m_lineEditTelnetPort->text());
}
