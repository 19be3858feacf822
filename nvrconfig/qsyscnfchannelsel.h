#ifndef PAVOLEN_NVRCONFIG_QSYSCNFCHANNELSEL_H
#define PAVOLEN_NVRCONFIG_QSYSCNFCHANNELSEL_H

#include "dropshadowwidget.h"
#include "nvrchannelseams.h"

#include <QList>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

// What the channel copy dialog copies; the owner's save writes it to every
// channel the dialog marked.
enum ChannelCopyType {
    CopyNone = 0,
    CopyPreviewName = 1,    // preview page: the channel title
    CopyPreview = 2,        // preview page: the other OSD settings
    CopyStreamAll = 3,      // stream page: main and sub stream settings
    CopyStreamLock = 4,     // stream page: the lock setting
    CopyChannelName = 5,    // NVR channel management's name dialog: the name
};

// The dialog in which the operator ticks the channels of an NVR that one
// channel's setting is copied to. It sends nothing itself: its OK sets the
// copy mark in the owner's record of every ticked channel, and the owner's
// next save writes them. While channels are ticked it asks the owner to
// fetch their current settings, so the records hold them by the save.
class QSysCnfChannelSel : public DropShadowWidget, public ChannelCopySelector
{
    Q_OBJECT
public:
    static constexpr int kBoxes = 64;      // channels with a box
    static constexpr int kSlots = 128;

    explicit QSysCnfChannelSel(QWidget *parent);
    ~QSysCnfChannelSel() override;

    void setCopyType(int type) override;
    void setTitle(const QString &title) override;
    // Offers channel indexes 0..count-1 (boxes for the first 64) and ticks
    // the box of currentChannel only.
    void setChannelCount(int count, int currentChannel) override;
    void show() override { DropShadowWidget::show(); }

    // Makes NVR channel management's channel-name dialog open this dialog
    // for its copies (copy type 5).
    static void installForChannelManagement();

    int copyType() const { return m_nCopyType; }
    int channelCount() const { return m_nChannelCount; }
    QCheckBox *channelBox(int index) const;     // null past the boxes
    QCheckBox *selectAllBox() const { return m_chkBoxChannl_All; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();
    void channelCheckClickedProc(int nChannelNum, Qt::CheckState curstate);
    void onChannlAllChkBoxClicked();

private:
    int offeredBoxes() const;                   // channels with a box that are offered
    QList<int> tickedChannels() const;

    std::array<QCheckBox *, kSlots> m_chkBoxChannlList{};
    std::array<QLabel *, kSlots> m_labelChannelList{};
    QWidget *m_pParent = nullptr;
    int m_nChannelCount = 0;
    int m_nCopyType = CopyNone;

    QPushButton *m_btnClose = nullptr;
    QLabel *m_lblTextTitle = nullptr;
    QLabel *m_labelChannelInfo = nullptr;
    QLabel *m_labelStatus = nullptr;
    QLabel *m_labelChannelAll = nullptr;
    QCheckBox *m_chkBoxChannl_All = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
};

#endif
