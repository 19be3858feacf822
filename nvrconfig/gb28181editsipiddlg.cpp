/*
 * Implements one SIP ID dialog shared by two kinds of list entry. The base constructor builds the
 * widgets from a table of texts, and each subclass supplies its own table and the page call that
 * writes its list. setEntry comes before the dialog is used: it fills the edit and records the row
 * and channel that OK later passes to store. Depending on the page's answer, the dialog then
 * closes or stays open with a message in the info label.
 */
#include "gb28181editsipiddlg.h"

#include "qsyscnfgb28181setting.h"

#include "nvrform.h"
#include "skinpaths.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// Serves twice: as the most the edit accepts and as the exact length OK demands.
constexpr int kSipIdLength = 20;

// The macros only mark these strings; tr2 translates them at run time in the context className.
// The context written in each macro must therefore equal the first string, or the lookup finds no
// translation. The last two strings are object names and stay untranslated.
const GB28181EditSipIdDlg::Texts kVideoTexts = {
    QT_TRANSLATE_NOOP("GB28181EditVideoChnDlg", "GB28181EditVideoChnDlg"),
    QT_TRANSLATE_NOOP("GB28181EditVideoChnDlg", "Video channel SIP ID"),
    QT_TRANSLATE_NOOP("GB28181EditVideoChnDlg", "-Channel"),
    QT_TRANSLATE_NOOP("GB28181EditVideoChnDlg", "Please enter a valid:Video channel SIP ID"),
    "m_lblVideoChnSipID", "m_lineEditVideoChnSipID"};
const GB28181EditSipIdDlg::Texts kInputTexts = {
    QT_TRANSLATE_NOOP("GB28181EditVideoInputDlg", "GB28181EditVideoInputDlg"),
    QT_TRANSLATE_NOOP("GB28181EditVideoInputDlg", "Alarm Input SIP ID"),
    QT_TRANSLATE_NOOP("GB28181EditVideoInputDlg", "-Input"),
    QT_TRANSLATE_NOOP("GB28181EditVideoInputDlg", "Please enter a valid:Alarm input SIP ID"),
    "m_lblVideoInputSipID", "m_lineEditVideoInputSipID"};

} // namespace

// m_texts copies the pointers, not the characters, so the strings must outlive the dialog. It is
// set before the body runs because tr2 reads its className.
GB28181EditSipIdDlg::GB28181EditSipIdDlg(QSysCnfGB28181Setting *page, const Texts &texts)
    : DropShadowWidget(page), m_page(page), m_texts(texts)
{
    setObjectName(QLatin1String(texts.className));
    setWindowTitle(tr2(texts.className));
    resize(400, 300);
    m_lblTextTitle = new QLabel(tr2(texts.caption), this);
    m_lblTextTitle->setObjectName(QStringLiteral("m_lblTextTitle"));
    m_lblTextTitle->setGeometry(60, 0, 271, 21);
    m_lblTextTitle->setAlignment(Qt::AlignCenter);
    QPalette white = m_lblTextTitle->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_lblTextTitle->setPalette(white);
    m_btnClose = NvrForm::closeButton(this);
    // closeButton has already put the button at x 364 for the 400-pixel width; this form replaces
    // that with its own rectangle.
    m_btnClose->setGeometry(360, 0, 31, 23);
    m_lblCaption = new QLabel(tr2(texts.caption), this);
    m_lblCaption->setObjectName(QLatin1String(texts.captionName));
    m_lblCaption->setGeometry(20, 100, 151, 20);
    m_lblCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QLatin1String(texts.editName));
    m_lineEdit->setGeometry(180, 100, 181, 20);
    m_lineEdit->setMaxLength(kSipIdLength);
    m_lblTextInfo = new QLabel(this);
    m_lblTextInfo->setObjectName(QStringLiteral("m_lblTextInfo"));
    m_lblTextInfo->setGeometry(20, 200, 360, 16);
    // Both dialogs take OK and Cancel from the video channel context, so a translation there
    // serves the input dialog too.
    m_OKBtn = new QPushButton(QCoreApplication::translate("GB28181EditVideoChnDlg", "OK"), this);
    m_OKBtn->setObjectName(QStringLiteral("m_OKBtn"));
    m_OKBtn->setGeometry(80, 240, 75, 23);
    m_CancelBtn = new QPushButton(QCoreApplication::translate("GB28181EditVideoChnDlg", "Cancel"), this);
    m_CancelBtn->setObjectName(QStringLiteral("m_CancelBtn"));
    m_CancelBtn->setGeometry(254, 242, 71, 21);
    connect(m_btnClose, &QPushButton::clicked, this, &GB28181EditSipIdDlg::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &GB28181EditSipIdDlg::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &GB28181EditSipIdDlg::onbtnCancleClicked);
}

QString GB28181EditSipIdDlg::tr2(const char *text) const
{
    return QCoreApplication::translate(m_texts.className, text);
}

// A null entry leaves the title, text, row and channel of the previous one in place.
void GB28181EditSipIdDlg::setEntry(const GB28181_SIPID_INFO *entry, int row, int channel)
{
    if (!entry)
        return;
    // Channel 3 in the video dialog reads, untranslated, "Video channel SIP ID-Channel3". The
    // number comes from the entry, while store receives the channel argument.
    m_lblTextTitle->setText(tr2(m_texts.caption) + tr2(m_texts.titleSuffix) + QString::number(entry->channel));
    m_lineEdit->setText(QString::fromUtf8(entry->sipId));
    m_row = row;
    m_channel = channel;
}

void GB28181EditSipIdDlg::paintEvent(QPaintEvent *event)
{
    // The base paints first so that the title strip lies on top of its background.
    DropShadowWidget::paintEvent(event);
    QPainter painter(this);
    if (painter.isActive())
        painter.drawPixmap(QRect(0, 0, width(), 27), QPixmap(SkinPaths::mainWindowFolder() + QStringLiteral("af_title.png")));
}

void GB28181EditSipIdDlg::onbtnOkClicked()
{
    const QString text = m_lineEdit->text();
    // The edit already stops at 20 characters, so this catches shorter input, such as 19
    // characters, and leaves the dialog open for correction.
    if (text.size() != kSipIdLength) {
        m_lblTextInfo->setText(tr2(m_texts.invalid));
        return;
    }
    if (!m_page) {
        close();
        return;
    }
    // Only 1, an ID already taken, keeps the dialog open for another try. The other answers go on
    // to reject(), so a stored ID leaves the same way as Cancel.
    if (store(m_page, m_row, m_channel, text) == 1) {
        m_lblTextInfo->setText(tr2(m_texts.invalid));
        return;
    }
    reject();
}

void GB28181EditSipIdDlg::onbtnCancleClicked()
{
    // The dialog may be shown again, and an old refusal must not greet the next entry.
    m_lblTextInfo->clear();
    reject();
}

void GB28181EditSipIdDlg::onbtnCloseclicked()
{
    m_lblTextInfo->clear();
    reject();
}

GB28181EditVideoChnDlg::GB28181EditVideoChnDlg(QSysCnfGB28181Setting *page)
    : GB28181EditSipIdDlg(page, kVideoTexts)
{
}

// Replaces the constructor's fixed positions. For a 400 x 300 frame, x is 30 and y is 117: the
// caption spans 15 to 150, the edit 170 to 370, the message sits at y 213 and the buttons at y
// 257.
void GB28181EditVideoChnDlg::relayout()
{
    const int w = frameGeometry().width();
    const int h = frameGeometry().height();
    m_OKBtn->setGeometry(w - 220, h - 43, 75, 23);
    m_CancelBtn->setGeometry(w - 95, h - 43, 75, 23);
    const int x = (w - 340) / 2;
    const int y = (h - 65) / 2;
    m_lblCaption->setGeometry(x - 15, y, 135, 22);
    m_lineEdit->setGeometry(x + 140, y, 200, 22);
    m_lblTextInfo->setGeometry(20, h - 87, w - 40, 22);
}

int GB28181EditVideoChnDlg::store(QSysCnfGB28181Setting *page, int row, int channel, const QString &sipId)
{
    return page->updateChannelSipId(row, channel, sipId);
}

GB28181EditVideoInputDlg::GB28181EditVideoInputDlg(QSysCnfGB28181Setting *page)
    : GB28181EditSipIdDlg(page, kInputTexts)
{
}

// Differs from the video dialog only in the list written; the page's answer goes back to
// onbtnOkClicked unchanged.
int GB28181EditVideoInputDlg::store(QSysCnfGB28181Setting *page, int row, int channel, const QString &sipId)
{
    return page->updateAlarmInputSipId(row, channel, sipId);
}
