#ifndef PAVOLEN_PLAYBACK_REPLAYWINDOWS_H
#define PAVOLEN_PLAYBACK_REPLAYWINDOWS_H

#include "recordwnd.h"

#include <QWidget>

class QLabel;

// The local playback window. This build has its interface only, and the
// window says so.
class LocalVideoReplayWnd : public QWidget
{
    Q_OBJECT
public:
    explicit LocalVideoReplayWnd(QWidget *parent = nullptr);
    ~LocalVideoReplayWnd() override;

    void stopAllReplay();
    void setElectronicZoom(bool) {}
    void moveOverlays() {}

public slots:
    void showUp();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_notice = nullptr;
};

#endif
