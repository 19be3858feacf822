#ifndef PAVOLEN_RENDER_VIDEOWIDGET_H
#define PAVOLEN_RENDER_VIDEOWIDGET_H

// The OpenGL playback cell: its renderer plus what a cell shows around the
// picture: the recording icon strip and the data-plan message of a 4G
// device whose plan forbids use. The selection border and the stopped fill
// come from the renderer. GUI thread only (except the renderer's draw).

#include "openglrender2.h"

class QLabel;
class VideoRecordStatus;

class VideoWidget : public OpenglRender2
{
    Q_OBJECT
public:
    explicit VideoWidget(QWidget *parent = nullptr);
    ~VideoWidget() override;

    // The cell's own pause state, then the renderer's.
    void setPause(bool pause) override;
    bool isPause() const { return m_cellPaused; }
    void setRecordStatusVisible(bool on);
    bool isRecordStatusVisible() const { return m_recordStatusVisible; }
    VideoRecordStatus *recordStatus() const { return m_recordStatus; }
    // The data-plan message shown over the cell (empty when hidden).
    QString messageText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeStrip();
    void updateMessage();

    bool m_cellPaused = false;
    bool m_recordStatusVisible = false;
    VideoRecordStatus *m_recordStatus = nullptr;
    QLabel *m_messageLabel = nullptr;
};

// The text a cell shows for its device's data plan, or empty: a platform
// log-in, a 4G card, the device offline or in 4G mode, and a plan that
// forbids use (or combo type 1).
QString playbackCellMessage(const QString &deviceId);

#endif // PAVOLEN_RENDER_VIDEOWIDGET_H
