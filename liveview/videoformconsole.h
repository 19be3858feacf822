#ifndef PAVOLEN_LIVEVIEW_VIDEOFORMCONSOLE_H
#define PAVOLEN_LIVEVIEW_VIDEOFORMCONSOLE_H

#include <QWidget>

class LivePane;
class QPushButton;

// The button strip at a live pane's bottom edge: close, capture, sound,
// talkback and record, right-aligned. Each button runs the pane's own
// operation; sound and talkback first end whatever audio activity the grid
// runs (a playing sound, then any talk), and a press that ended one starts
// nothing. GUI thread only.
class VideoFormConsole : public QWidget
{
    Q_OBJECT
public:
    VideoFormConsole(LivePane *pane, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VideoFormConsole() override;

    // Places the buttons at the bar's right edge for its current size.
    void relayoutButtons();

    QPushButton *closeButton() const { return m_btnClose; }
    QPushButton *snapButton() const { return m_btnSnap; }
    QPushButton *voiceButton() const { return m_btnVoice; }
    QPushButton *recordButton() const { return m_btnRecord; }
    QPushButton *talkButton() const { return m_btnTalk; }

protected:
    // The buttons' skins are given on the bar's first polish (when it or
    // its pane is first shown): 64 panes' bars are built at start and few
    // are ever shown, and every skin is a style sheet of its own.
    bool event(QEvent *event) override;

private slots:
    void on_m_btnClose_clicked();
    void on_m_btnRecord_clicked();
    void on_m_btnTalk_clicked();
    void on_m_btnVoice_clicked();
    void on_m_btnSnap_clicked();

private:
    QPushButton *addButton(const char *name, int x);
    void applySkins();
    // Ends a playing sound or every talk; true when one was running.
    bool endAudioActivity();

    LivePane *m_pane;
    QPushButton *m_btnClose = nullptr;
    QPushButton *m_btnSnap = nullptr;
    QPushButton *m_btnVoice = nullptr;
    QPushButton *m_btnRecord = nullptr;
    QPushButton *m_btnTalk = nullptr;
    bool m_skinned = false;
};

#endif // PAVOLEN_LIVEVIEW_VIDEOFORMCONSOLE_H
