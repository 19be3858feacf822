#ifndef PAVOLEN_LIVEVIEW_PANEMENU_H
#define PAVOLEN_LIVEVIEW_PANEMENU_H

#include <QObject>

class LivePane;
class QAction;
class QMenu;
class QPoint;
class QWidget;

// The context menu of a live pane: "Stream" (main, sub), "Stop
// preview", "Stop all preview", "Manual recording", "Capture", "Intercom",
// "Sound", and under the local log-in also "Remote Setting", "Sync.time"
// and "Video Manage". The sub-entries are checkable; the pane sets their
// marks before the menu opens. The menu is built the first time it is
// asked for (64 panes are built at start, few menus are ever opened); marks
// set before that are kept and given to it then.
class PaneMenu : public QObject
{
    Q_OBJECT
public:
    PaneMenu(LivePane *pane, int loginType, QWidget *parent);
    ~PaneMenu() override;

    QMenu *menu();
    // 0 main, 1 sub, anything else neither.
    void setStreamChecked(int stream);
    void setRecordingChecked(bool on);
    void setTalkChecked(bool on);
    void setSoundChecked(bool on);
    // "Video Manage" (local log-in only) is shown for NVR records only.
    void setChannelManageVisible(bool visible);
    // Opens the menu at a global position without blocking.
    void popupAt(const QPoint &globalPos);

public slots:
    void onMenuActStop();
    void onMenuActStopAllPreview();
    void onMenuActMainStream();
    void onMenuActSubStream();
    void onMenuActRecordOpen();
    void onMenuActRecordClose();
    void onMenuActTalkOpen();
    void onMenuActTalkClose();
    void onMenuActVoiceOpen();
    void onMenuActVoiceClose();
    void onMenuActSnap();
    void onMenuActRemote();
    void onMenuSysTime();
    void onMenuChannel();

private:
    struct OnOff {
        QAction *open = nullptr;
        QAction *close = nullptr;
    };
    OnOff addOnOff(const char *title, const char *openText, const char *closeText, void (PaneMenu::*onOpen)(),
                   void (PaneMenu::*onClose)());
    QAction *addAction(const char *text, void (PaneMenu::*slot)());
    static void setPair(const OnOff &pair, bool on);
    void build();
    void applyMarks();

    LivePane *m_pane;
    QWidget *m_parent;
    int m_loginType;
    QMenu *m_menu = nullptr;
    OnOff m_stream;
    OnOff m_record;
    OnOff m_talk;
    OnOff m_sound;
    QAction *m_actChannel = nullptr;
    // The marks last set, for a menu not built yet.
    int m_streamMark = -1;
    bool m_recordMark = false;
    bool m_talkMark = false;
    bool m_soundMark = false;
    bool m_channelVisible = true;
};

#endif // PAVOLEN_LIVEVIEW_PANEMENU_H
