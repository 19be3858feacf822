#ifndef PAVOLEN_NVRCHANNELS_EDITCHANNELNAMEDLG_H
#define PAVOLEN_NVRCHANNELS_EDITCHANNELNAMEDLG_H

// The dialog that sets the name an NVR writes over a channel's video (its
// OSD title), for one channel and, through the channel selector, for more
// channels at once. It reads each channel's overlay with 2550 and writes the
// name back with the settings it read, with 2555.

#include "dropshadowwidget.h"

#include <QMap>

#include <cstdint>

class ChannelCopySelector;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct DRV_DEV_INFO;

// The overlay settings of one channel as the NVR last reported them, and
// the copy mark the channel selector sets.
struct ChannelOsdInfo
{
    int32_t channelId;       // 0-based, equal to the map key
    int32_t enable;
    int32_t transparency;
    int32_t timePosX;
    int32_t timePosY;
    char timeFormat[128];
    int32_t titlePosX;
    int32_t titlePosY;
    char osdTitle[512];       // the name as hexadecimal GBK text
    char defaultOsdTitle[256];
    // 1: the next OK writes the edited name to this channel as well. The
    // NVR configuration's channel selector knows the mark as copyName.
    union {
        int32_t copyTarget;
        int32_t copyName;
    };
};

class EditChannelNameDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit EditChannelNameDlg(QWidget *parent = nullptr);
    ~EditChannelNameDlg() override;

    void setNvr(DRV_DEV_INFO *nvr, int row);
    void parseOverlay(const char *text);
    // The caller's map becomes a copy of the dialog's (same records).
    int getChannelMap(QMap<int, ChannelOsdInfo *> &map);
    int requestChannelOsd(int channel);
    void resetOsdRecords();
    void setEditEnabled(bool enabled);

    ChannelCopySelector *channelSelector() const { return m_channelSel; }

    // Every way out forgets the copy marks and the hint, so a later opening
    // starts clean.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();
    void CmbBoxIPChannelChanged();
    void onbtnChannelNameCopyClicked();

private:
    bool channelAllowed(int channel) const;

    DRV_DEV_INFO *m_nvr = nullptr;
    int32_t m_channelCount = 0;
    bool m_quiet = false;
    ChannelCopySelector *m_channelSel = nullptr;
    QMap<int, ChannelOsdInfo *> m_osdMap;

    QPushButton *m_btnClose = nullptr;
    QLabel *m_lblTextTitle = nullptr;
    QLabel *m_labelIPChannel = nullptr;
    QComboBox *m_cbxIPChannel = nullptr;
    QLabel *m_labelChannelName = nullptr;
    QLineEdit *m_lineEditChannelName = nullptr;
    QPushButton *m_btnChannelNameCopy = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
};

#endif
