#ifndef PAVOLEN_LIVEVIEW_VIDEOFORM_D3D_H
#define PAVOLEN_LIVEVIEW_VIDEOFORM_D3D_H

#include "d3drender.h"
#include "livepane.h"

class QTimer;

// A live pane drawn through the Direct3D 9 renderer (render mode 1). Nothing
// can be drawn over a presented picture, so the pane paints its idle
// picture and messages itself while the renderer is stopped, and its button
// bar and status icons are windows of their own placed over the pane.
class VideoForm_D3D : public D3DRender, public LivePane
{
    Q_OBJECT
public:
    VideoForm_D3D(MainviewVideoWidget *grid, int index);
    ~VideoForm_D3D() override;

    bool isIdleImageHidden() const override { return m_logoHidden; }
    void layoutOverlays() override;
    // The main window moved: the floating bars follow a visible pane.
    void onWindowMoved();
    // ---- Electronic zoom (videoform_d3d_zoom.cpp): the mouse wheel zooms
    // the picture around the cursor while on (cross cursor); off shows the
    // whole frame again.
    void setElectronicZoom(bool on);
    // One zoom step around pane point (x, y).
    void zoomDisplay(int x, int y, bool zoomIn);
    void resetZoom() override;

    QWidget *paneWidget() override { return this; }
    FrameSink *frameSink() override { return this; }
    DragRectOverlay *dragOverlay() override { return this; }
    void renderStop(bool stop) override { setStop(stop); }
    bool renderStopped() const override { return isStopped(); }
    void renderShowWaiting() override { showWaiting(); }
    bool renderWaitingHidden() const override { return isWaitingHidden(); }
    void renderSetChecked(bool checked) override { setChecked(checked); }
    bool renderChecked() const override { return isChecked() != 0; }

public slots:
    void slotCheckShown();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void idleImageChanged() override;

private:
    bool m_logoHidden = true;
    QTimer *m_checkShownTimer = nullptr;
};

#endif // PAVOLEN_LIVEVIEW_VIDEOFORM_D3D_H
