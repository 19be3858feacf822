#ifndef PAVOLEN_PLAYBACK_REPLAYWINDOWS_H
#define PAVOLEN_PLAYBACK_REPLAYWINDOWS_H

#include "localvideoreplaywnd.h"

#include <QWidget>

class QLabel;

// The remote playback window. This build has its interface only; the
// device tree, time line and panes are not in yet, and the window says so.
class RecordWnd : public QWidget
{
    Q_OBJECT
public:
    explicit RecordWnd(QWidget *parent = nullptr);
    ~RecordWnd() override;

    bool isDownloading() const { return false; }
    void stopAllReplay();

public slots:
    // Brings the window to the front (a second start of the program).
    void showUp();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_notice = nullptr;
};

#endif
