#ifndef PAVOLEN_RENDER_VIDEOWIDGET_D3D_H
#define PAVOLEN_RENDER_VIDEOWIDGET_D3D_H

// The Direct3D playback cell: its renderer plus the recording icon strip,
// the info text and the data-plan message, and electronic zoom with the
// mouse wheel. Nothing Qt draws can show over a surface that paints on
// screen, so the strip and the info label are small frameless tool windows
// kept over the cell; they appear once the cell's centre is really
// uncovered on screen (checked every 100 ms until then). GUI thread only
// (except the renderer's draw).

#include "d3drender2.h"

class QLabel;
class QTimer;
class VideoRecordStatus;

class VideoWidget_D3D : public D3DRender2
{
    Q_OBJECT
public:
    static constexpr int kOverlayRecheckMs = 100;

    explicit VideoWidget_D3D(QWidget *parent = nullptr);
    ~VideoWidget_D3D() override;

    void setPause(bool pause) override;
    bool isPause() const { return m_cellPaused; }
    void setRecordStatusVisible(bool on);
    bool isRecordStatusVisible() const { return m_recordStatusVisible; }
    void setInfoText(const QString &text) override;
    QString infoText() const;
    void setZoomMode(bool on);
    bool isZoomMode() const { return m_bEelectZoom; }
    void updateOverlayPosition();
    void placeOverlays();
    // One wheel step at (x, y) in cell pixels on the zoom record of the
    // cell's device.
    void zoomAtPoint(int x, int y, bool in);

    QWidget *infoWindow() const;
    VideoRecordStatus *recordStatus() const { return m_recordStatus; }
    bool isOverlayCheckRunning() const;

public slots:
    void slotCheckShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    PlayerDevicePtr cellDevice() const;
    void showOverlays();

    bool m_cellPaused = false;
    bool m_recordStatusVisible = false;
    VideoRecordStatus *m_recordStatus = nullptr;
    QLabel *m_infoLabel = nullptr;
    QTimer *m_overlayTimer = nullptr;
};

#endif // PAVOLEN_RENDER_VIDEOWIDGET_D3D_H
