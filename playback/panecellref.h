#ifndef PAVOLEN_PLAYBACK_PANECELLREF_H
#define PAVOLEN_PLAYBACK_PANECELLREF_H

// One pane cell of a playback grid, whichever renderer made it (an OpenGL
// VideoWidget or a Direct3D VideoWidget_D3D), with the operations the
// playback windows use on either. A light handle: it owns nothing.

#include <QString>

class QWidget;
class ReplayRender;
class VideoWidget;
class VideoWidget_D3D;

class PaneCellRef
{
public:
    PaneCellRef() = default;
    explicit PaneCellRef(QWidget *cell);
    // The cell behind a device's renderer (null for none or another kind).
    static PaneCellRef of(ReplayRender *render);

    explicit operator bool() const { return m_gl || m_d3d; }
    bool operator==(const PaneCellRef &other) const { return widget() == other.widget(); }
    QWidget *widget() const;
    ReplayRender *render() const;

    int index() const;
    void setChecked(bool checked) const;
    // Selects the cell's pane as a click would (its checked() signal).
    void select() const;
    void setInfoText(const QString &text) const;
    QString deviceId() const;
    void setDeviceId(const QString &id) const;
    // The cell's remembered pause (the cell classes' own).
    void setPause(bool pause) const;
    bool isPause() const;
    bool isPlaying() const;
    void setStop(bool stop) const;
    // 3 fill the pane, 4 keep the picture's proportions.
    int displayMode() const;
    void setDisplayMode(int mode) const;
    void setRecordStatusVisible(bool on) const;

private:
    VideoWidget *m_gl = nullptr;
    VideoWidget_D3D *m_d3d = nullptr;
};

#endif
