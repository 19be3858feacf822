#ifndef PAVOLEN_RENDER_VIDEOWND_H
#define PAVOLEN_RENDER_VIDEOWND_H

// The playback windows' grid of four panes, with only the interface the
// playback windows use: the pane cells keep their selection, pause, stop,
// info text and device id, and take the player's frames as a ReplayRender,
// but draw nothing yet. The rendering cells replace this.

#include "replayrender.h"

#include <QGridLayout>
#include <QString>
#include <QWidget>

class VideoWidget : public QWidget, public ReplayRender
{
public:
    VideoWidget(QWidget *parent, int paneIndex) : QWidget(parent), m_paneIndex(paneIndex) {}

    void draw(const YuvFrame *, int, const ReplayZoomInfo *) override {}
    void capturePicture(const QString &) override {}
    void setPause(bool paused) override { m_cellPaused = paused; }
    void setStop(bool stopped) override { m_stopped = stopped; }
    void setTimeoutCheck(bool) override {}
    bool isStopped() const override { return m_stopped; }
    void refresh() override { update(); }

    bool isPause() const { return m_cellPaused; }
    bool isPlaying() const { return !m_stopped && !m_cellPaused; }
    void setChecked(bool checked) { m_checked = checked; }
    bool isChecked() const { return m_checked; }
    void setInfoText(const QString &text) { m_infoText = text; }
    QString infoText() const { return m_infoText; }
    QString deviceId() const { return m_deviceId; }
    void setDeviceId(const QString &id) { m_deviceId = id; }
    int paneIndex() const { return m_paneIndex; }
    void setRecordStatusVisible(bool on) { m_recordStatusVisible = on; }
    bool isRecordStatusVisible() const { return m_recordStatusVisible; }

    int displayMode = 4;

private:
    int m_paneIndex = 0;
    bool m_cellPaused = false;
    bool m_stopped = true;
    bool m_checked = false;
    bool m_recordStatusVisible = false;
    QString m_infoText;
    QString m_deviceId;
};

class VideoWnd : public QWidget
{
public:
    VideoWnd(QWidget *owner, int, int) : QWidget(owner)
    {
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(1);
        for (int i = 0; i < 4; ++i) {
            m_cells[i] = new VideoWidget(this, i);
            grid->addWidget(m_cells[i], i / 2, i % 2);
        }
    }

    QWidget *renderAt(int index) const { return index >= 0 && index < 4 ? m_cells[index] : nullptr; }
    void setChecked(unsigned index, bool on)
    {
        if (index < 4)
            m_cells[index]->setChecked(on);
    }
    void stopAll()
    {
        for (VideoWidget *cell : m_cells) {
            cell->setChecked(false);
            if (cell->isPlaying())
                cell->setStop(true);
        }
    }
    void updateAll()
    {
        for (VideoWidget *cell : m_cells)
            cell->update();
    }
    void setMaximizedIndex(int index)
    {
        m_maximizedIndex = index;
        for (int i = 0; i < 4; ++i)
            m_cells[i]->setVisible(index < 0 || index == i);
    }
    int maximizedIndex() const { return m_maximizedIndex; }

private:
    VideoWidget *m_cells[4] = {};
    int m_maximizedIndex = -1;
};

#endif
