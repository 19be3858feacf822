#ifndef PAVOLEN_LIVEVIEW_VIDEOFORM_H
#define PAVOLEN_LIVEVIEW_VIDEOFORM_H

#include "livepane.h"
#include "openglrender.h"

class QLabel;

// A live pane drawn through OpenGL (render mode 0). The idle picture, the
// data-plan and refusal messages and the status strip are labels over the
// GL surface.
class VideoForm : public OpenglRender, public LivePane
{
    Q_OBJECT
public:
    VideoForm(MainviewVideoWidget *grid, int index);
    ~VideoForm() override;

    bool isIdleImageHidden() const override;
    void layoutOverlays() override;

    QWidget *paneWidget() override { return this; }
    FrameSink *frameSink() override { return this; }
    DragRectOverlay *dragOverlay() override { return this; }
    void renderStop(bool stop) override { setStop(stop); }
    bool renderStopped() const override { return isStopped(); }
    void renderShowWaiting() override { showWaiting(); }
    bool renderWaitingHidden() const override { return isWaitingHidden(); }
    void renderSetChecked(bool checked) override { setChecked(checked); }
    bool renderChecked() const override { return isChecked() != 0; }

    QLabel *logoLabel() const { return m_logoLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintGL() override;
    void hideLogo() override;

private:
    // What the pane shows instead of video while its renderer is stopped.
    void updateIdleDisplay();

    QLabel *m_logoLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_statusLabel = nullptr; // the status strip over the picture
};

#endif // PAVOLEN_LIVEVIEW_VIDEOFORM_H
