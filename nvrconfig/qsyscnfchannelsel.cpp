/*
 * Lets the operator tick target channels and passes the choice on through the owner's own channel
 * records. The copy type picks both the owner class to cast the parent to and the mark to set, so
 * setCopyType and setChannelCount have to be called before the operator starts clicking. A tick
 * makes the owner fetch that channel, OK marks the ticked records, and Cancel resets the records
 * of the preview and stream pages. The handlers hang on the clicked signal, which setChecked and
 * setCheckState do not emit, so ticks made by the code fetch nothing.
 */
#include "qsyscnfchannelsel.h"

#include "qsyscnfpreviewsetting.h"
#include "qsyscnfstreamsetting.h"

#include "editchannelnamedlg.h"
#include "nvrform.h"
#include "titlestrip.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The select-all cell and 64 channels make 65 cells, which fill four rows of 17, the last one with
// 14. The rightmost column starts at x 80 + 30 * 16 = 560 and so fits the width of 610.
constexpr int kGridColumns = 17;

// Sets the mark in the owner's record of each channel that has one.
template <class Owner, class Record>
void markRecords(QWidget *owner, const QList<int> &channels, int32_t Record::*mark)
{
    // An owner of another class, or none, gives null here and nothing is marked.
    auto *o = qobject_cast<Owner *>(owner);
    if (!o)
        return;
    // The map holds pointers, so a mark set through this local copy lands in the owner's own
    // record. value() gives null for a channel without a record and adds no entry.
    QMap<int, Record *> map;
    o->getChannelMap(map);
    for (int i : channels) {
        if (Record *record = map.value(i))
            record->*mark = 1;
    }
}

// Puts the owner's records of channels 0..count-1 in their reset state.
template <class Owner, class Record>
void resetRecords(QWidget *owner, int count)
{
    auto *o = qobject_cast<Owner *>(owner);
    if (!o)
        return;
    QMap<int, Record *> map;
    o->getChannelMap(map);
    for (int i = 0; i < count; ++i) {
        if (Record *record = map.value(i))
            record->reset(i);
    }
}

} // namespace

// The lambda makes a new dialog for each request, with the asking widget as both its Qt parent and
// the owner whose records it marks.
void QSysCnfChannelSel::installForChannelManagement()
{
    NvrChannelSeams::setSelectorFactory([](QWidget *owner) { return new QSysCnfChannelSel(owner); });
}

QSysCnfChannelSel::QSysCnfChannelSel(QWidget *parent)
    : DropShadowWidget(parent), m_pParent(parent)
{
    setObjectName(QStringLiteral("QSysCnfChannelSel"));
    setWindowTitle(tr("QSysCnfChannelSel"));
    setFixedSize(610, 280);

    m_btnClose = NvrForm::closeButton(this);
    m_btnClose->setGeometry(590, 0, 21, 23);
    m_lblTextTitle = new QLabel(tr("Channel Options"), this);
    m_lblTextTitle->setObjectName(QStringLiteral("m_lblTextTitle"));
    m_lblTextTitle->setGeometry(190, 0, 271, 20);
    m_lblTextTitle->setAlignment(Qt::AlignCenter);
    m_labelChannelInfo = new QLabel(tr("Channel"), this);
    m_labelChannelInfo->setObjectName(QStringLiteral("m_labelChannelInfo"));
    m_labelChannelInfo->setGeometry(20, 28, 54, 16);
    m_labelStatus = new QLabel(tr("Status"), this);
    m_labelStatus->setObjectName(QStringLiteral("m_labelStatus"));
    m_labelStatus->setGeometry(20, 58, 54, 16);

    // Cell k of the grid: column k mod 17, row k div 17; cell 0 is select-all.
    const auto place = [](QWidget *label, QWidget *box, int cell) {
        const int x = 80 + 30 * (cell % kGridColumns);
        const int row = cell / kGridColumns;
        label->setGeometry(x, 30 + 40 * row, 21, 16);
        box->setGeometry(x, 50 + 40 * row, 21, 16);
    };
    m_labelChannelAll = new QLabel(tr("All"), this);
    m_labelChannelAll->setObjectName(QStringLiteral("m_labelChannelAll"));
    m_chkBoxChannl_All = new QCheckBox(this);
    m_chkBoxChannl_All->setObjectName(QStringLiteral("m_chkBoxChannl_All"));
    place(m_labelChannelAll, m_chkBoxChannl_All, 0);
    placeText(m_labelChannelAll, m_labelChannelAll->geometry());
    // Slots 64 to 127 stay null, so a loop over kSlots has to test its pointers, while one over
    // offeredBoxes does not.
    for (int i = 0; i < kBoxes; ++i) {
        auto *label = new QLabel(QString::number(i + 1), this);
        label->setObjectName(QStringLiteral("m_labelChannel_%1").arg(i + 1));
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("m_chkBoxChannl_%1").arg(i + 1));
        place(label, box, i + 1);
        m_labelChannelList[size_t(i)] = label;
        m_chkBoxChannlList[size_t(i)] = box;
        // The handler gets the number as shown on the label, counted from 1, and takes 1 off again
        // for the owner. Using clicked keeps select-all and setChannelCount from starting a fetch
        // for every box.
        connect(box, &QCheckBox::clicked, this,
                [this, box, i] { channelCheckClickedProc(i + 1, box->checkState()); });
    }
    m_OKBtn = new QPushButton(tr("OK"), this);
    m_OKBtn->setObjectName(QStringLiteral("m_OKBtn"));
    m_OKBtn->setGeometry(420, 240, 75, 23);
    m_CancelBtn = new QPushButton(tr("Cancel"), this);
    m_CancelBtn->setObjectName(QStringLiteral("m_CancelBtn"));
    m_CancelBtn->setGeometry(510, 240, 75, 23);

    connect(m_btnClose, &QPushButton::clicked, this, &QSysCnfChannelSel::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &QSysCnfChannelSel::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &QSysCnfChannelSel::onbtnCancleClicked);
    connect(m_chkBoxChannl_All, &QCheckBox::clicked, this, &QSysCnfChannelSel::onChannlAllChkBoxClicked);
}

QSysCnfChannelSel::~QSysCnfChannelSel() = default;

void QSysCnfChannelSel::paintEvent(QPaintEvent *event)
{
    // The base paints first; in the other order it could cover the title strip.
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void QSysCnfChannelSel::setCopyType(int type)
{
    m_nCopyType = type;
}

void QSysCnfChannelSel::setTitle(const QString &title)
{
    m_lblTextTitle->setText(title);
}

// Indexes 64 to 127 pass the range test but give null as well, since their slots are never filled.
QCheckBox *QSysCnfChannelSel::channelBox(int index) const
{
    return index >= 0 && index < kSlots ? m_chkBoxChannlList[size_t(index)] : nullptr;
}

int QSysCnfChannelSel::offeredBoxes() const
{
    // A count of 100 gives 64 and a negative one gives 0, so the result can be used to index the
    // filled slots without a null test.
    return qBound(0, m_nChannelCount, int(kBoxes));
}

// Earlier ticks are cleared along with the new count, so a reused dialog starts afresh. A
// currentChannel outside the boxes, such as -1, leaves them all unticked.
void QSysCnfChannelSel::setChannelCount(int count, int currentChannel)
{
    m_nChannelCount = count;
    for (int i = 0; i < kSlots; ++i) {
        QCheckBox *box = m_chkBoxChannlList[size_t(i)];
        QLabel *label = m_labelChannelList[size_t(i)];
        if (!box || !label)
            continue;
        box->setVisible(i < count);
        label->setVisible(i < count);
        box->setChecked(i == currentChannel);
    }
    m_chkBoxChannl_All->setChecked(false);
}

QList<int> QSysCnfChannelSel::tickedChannels() const
{
    QList<int> out;
    for (int i = 0; i < offeredBoxes(); ++i) {
        if (m_chkBoxChannlList[size_t(i)]->checkState() == Qt::Checked)
            out.append(i);
    }
    return out;
}

// nChannelNum counts from 1: ticking box 5 fetches channel index 4. Unticking fetches nothing, and
// neither does the channel name copy, which has no branch here.
void QSysCnfChannelSel::channelCheckClickedProc(int nChannelNum, Qt::CheckState curstate)
{
    if (m_pParent && curstate == Qt::Checked) {
        // Each ticked channel is fetched, so the owner's save copies onto
        // the channel's current settings (the preview owners as well).
        if (m_nCopyType == CopyStreamAll || m_nCopyType == CopyStreamLock) {
            if (auto *page = qobject_cast<QSysCnfStreamSetting *>(m_pParent))
                page->GetMediaCodeEncode(nChannelNum - 1);
        } else if (m_nCopyType == CopyPreviewName || m_nCopyType == CopyPreview) {
            if (auto *page = qobject_cast<QSysCnfPreviewSetting *>(m_pParent))
                page->GetOneChannlOsdInfo(nChannelNum - 1);
        }
    }
    // Select-all follows the single boxes: it goes off with the first one unticked and on when the
    // last one is ticked. The test for more than 0 keeps 0 == 0 from ticking it when no channel is
    // offered.
    m_chkBoxChannl_All->setChecked(offeredBoxes() > 0 && tickedChannels().size() == offeredBoxes());
}

// Ticking select-all makes one call with 255 in the channel's place, instead of one call per box.
void QSysCnfChannelSel::onChannlAllChkBoxClicked()
{
    const Qt::CheckState state = m_chkBoxChannl_All->checkState();
    if (m_pParent && state == Qt::Checked) {
        if (m_nCopyType == CopyPreviewName || m_nCopyType == CopyPreview) {
            if (auto *page = qobject_cast<QSysCnfPreviewSetting *>(m_pParent))
                page->GetOneChannlOsdInfo(255);
        } else if (m_nCopyType == CopyStreamAll || m_nCopyType == CopyStreamLock) {
            if (auto *page = qobject_cast<QSysCnfStreamSetting *>(m_pParent))
                page->GetMediaCodeEncode(255);
        }
    }
    // The boxes take over the state silently, without running channelCheckClickedProc for each of
    // them.
    for (int i = 0; i < offeredBoxes(); ++i)
        m_chkBoxChannlList[size_t(i)]->setCheckState(state);
}

// Marks are set and never cleared here: the record of an unticked channel is left as it is. With
// CopyNone nothing is marked and the dialog just closes.
void QSysCnfChannelSel::onbtnOkClicked()
{
    const QList<int> ticked = tickedChannels();
    switch (m_nCopyType) {
    case CopyPreviewName:
        markRecords<QSysCnfPreviewSetting, PreviewOsdInfo>(m_pParent, ticked, &PreviewOsdInfo::copyName);
        break;
    case CopyPreview:
        markRecords<QSysCnfPreviewSetting, PreviewOsdInfo>(m_pParent, ticked, &PreviewOsdInfo::copyPreview);
        break;
    case CopyStreamAll:
        markRecords<QSysCnfStreamSetting, StreamEncodeInfo>(m_pParent, ticked, &StreamEncodeInfo::copyEncode);
        break;
    case CopyStreamLock:
        markRecords<QSysCnfStreamSetting, StreamEncodeInfo>(m_pParent, ticked, &StreamEncodeInfo::copyLock);
        break;
    case CopyChannelName:
        markRecords<EditChannelNameDlg, ChannelOsdInfo>(m_pParent, ticked, &ChannelOsdInfo::copyName);
        break;
    default:
        break;
    }
    close();
}

// The reset covers channels 0 to count-1, ticked or not, and also those past the 64 boxes. The
// channel name copy has no records reset.
void QSysCnfChannelSel::onbtnCancleClicked()
{
    if (m_nCopyType == CopyPreviewName || m_nCopyType == CopyPreview)
        resetRecords<QSysCnfPreviewSetting, PreviewOsdInfo>(m_pParent, m_nChannelCount);
    else if (m_nCopyType == CopyStreamAll || m_nCopyType == CopyStreamLock)
        resetRecords<QSysCnfStreamSetting, StreamEncodeInfo>(m_pParent, m_nChannelCount);
    reject();
}

// Unlike Cancel, this leaves the owner's records alone: no mark is set and no record is reset.
void QSysCnfChannelSel::onbtnCloseclicked()
{
    reject();
    close();
}
