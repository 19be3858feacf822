#ifndef PAVOLEN_RENDER_VIDEOWND_H
#define PAVOLEN_RENDER_VIDEOWND_H

// The 2 x 2 grid of playback cells of both playback windows: VideoWidget_D3D
// cells under the Direct3D render mode, VideoWidget cells otherwise, made
// once by the constructor. Each cell's signals go straight to the owning
// window's slots, found by name (onRenderChecked, onCaptured,
// onRenderCustomContextMenuRequested, onRenderTimeout,
// onRenderMouseDoubleClick; a slot the owner lacks is left unconnected);
// Escape in the grid reaches onRenderMouseDoubleClick too. The owner tells
// the sending cell by sender() and its m_paneIndex. GUI thread only.

#include <QWidget>

#include <map>
#include <utility>

class QGridLayout;
class ReplayRender;
class VideoWidget;
class VideoWidget_D3D;

class VideoWnd : public QWidget
{
    Q_OBJECT
public:
    // registryKind: 0 the local playback window, 1 the remote one. The cell
    // count is accepted and ignored: the grid always has four cells.
    VideoWnd(QWidget *owner, int registryKind, int count = 4);
    ~VideoWnd() override;

    // Read by the playback windows to loop over the cells.
    static int s_cellCount;

    // The cell of the current renderer, null for an index without one.
    QWidget *renderAt(int index) const;
    VideoWidget *glCell(int index) const;
    VideoWidget_D3D *d3dCell(int index) const;
    // The cell as the player-device layer drives it.
    ReplayRender *replayRenderAt(int index) const;
    int cellCount() const { return m_cellCount; }
    int registryKind() const { return m_registryKind; }

    void setChecked(unsigned index, bool checked);
    // Unchecks every cell and stops the playing ones; paused cells stay.
    void stopAll();
    void updateAll();
    // Shows only that cell (-1 all of them).
    void setMaximizedIndex(int index);
    int maximizedIndex() const { return m_maximizedIndex; }

signals:
    void escPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectCell(QWidget *cell, bool d3d);

    QWidget *m_owner = nullptr;
    int m_registryKind = 1;
    int m_cellCount = 4;
    std::map<int, std::pair<VideoWidget *, VideoWidget_D3D *>> m_cells;
    int m_maximizedIndex = -1;
    QGridLayout *m_layout = nullptr;
};

#endif // PAVOLEN_RENDER_VIDEOWND_H
