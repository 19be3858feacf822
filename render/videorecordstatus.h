#ifndef PAVOLEN_LIVEVIEW_VIDEORECORDSTATUS_H
#define PAVOLEN_LIVEVIEW_VIDEORECORDSTATUS_H

#include <QWidget>

#include <cstdint>

class QLabel;

// The state icons at the top-right corner of a live pane or playback cell:
// at most two of recording, sound and talkback. The state switched on last
// sits in the first (rightmost) slot, the other active one left of it.
// The owner calls setStatus on every change and setStatus(0, false) when
// it stops. GUI thread only.
class VideoRecordStatus : public QWidget
{
    Q_OBJECT
public:
    enum Type { Clear = 0, Recording = 1, Sound = 2, Talk = 3 };

    explicit VideoRecordStatus(QWidget *owner, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VideoRecordStatus() override;

    // type 0 clears every state; 1 recording, 2 sound, 3 talkback; any
    // other type changes nothing. Returns 0.
    int setStatus(int32_t type, bool on);
    // Places the two icon labels at the widget's right edge and shows as
    // many as there are active states.
    void updateIcons();

    bool isRecording() const { return m_recording; }
    bool isSoundOn() const { return m_sound; }
    bool isTalking() const { return m_talk; }
    QLabel *slot1() const { return m_lbStatus_1; }
    QLabel *slot2() const { return m_lbStatus_2; }

private:
    void setSlot(QLabel *label, const QString &fileName);

    QWidget *m_pane;
    QLabel *m_lbStatus_1 = nullptr;
    QLabel *m_lbStatus_2 = nullptr;
    bool m_recording = false;
    bool m_sound = false;
    bool m_talk = false;
};

#endif // PAVOLEN_LIVEVIEW_VIDEORECORDSTATUS_H
