#ifndef PAVOLEN_PLAYBACK_TIMELINE_H
#define PAVOLEN_PLAYBACK_TIMELINE_H

// The 24-hour bar under the panes of both replay windows: the day's
// recordings as coloured bars over an hour scale, the play cursor, a tool
// tip with the time under the mouse, zoom with the wheel (1 to 240 times),
// the scale dragged under the cursor, and a click into a recording. It plays
// nothing itself: it reports the choice with recordSelected.
//
// The cursor moves at most once every 2 s (a move holds it), and stays 2 s
// at a time the operator picked, whatever play time the window sets.
//
// GUI thread only.

#include "archiverecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

class QTimer;

// The scale at one zoom: where the ticks go and what they say. A plain
// function of the geometry so that tests can read it without a painter.
struct TimeLineTick
{
    double x = 0;
    int length = 6;     // 12 long, 9 middle, 6 short
    QString label;      // "HH:mm" at labelled ticks, else empty
};

class TimeLine : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMargin = 16; // free pixels at each end of the scale
    static constexpr float kMaxZoom = 240.0f;
    static constexpr int kHoldMs = 2000;

    explicit TimeLine(QWidget *parent = nullptr);
    ~TimeLine() override;

    // Replaces the list (a copy); the play time goes to the first record's
    // start when there is one.
    void setRecords(const QList<ArchiveRecordPtr> &records);
    void clear();
    // The day shown, from any time of it (ms since the epoch).
    void setDate(qint64 ms);
    // The play time, without repainting.
    void setCurrentTime(qint64 ms);
    // Inside a record: nothing. In a gap: jumps to the next record
    // (recordSelected at its start); after the last: timestampOverAllRecord.
    void followPlayTime(qint64 t);
    // recordSelected(record, index, t) for the record holding t, else
    // recordNotFound.
    void selectRecordAt(qint64 t);

    ArchiveRecordPtr firstRecord() const;
    ArchiveRecordPtr nextRecord(int index) const;
    ArchiveRecordPtr previousRecord(int index) const;
    qint64 lastRecordEnd() const;
    qint64 dayStart() const;
    qint64 dayEnd() const;
    void setCursorColor(quint32 rgb);
    void setBackgroundColor(quint32 rgb);
    // The first record in list order holding t, or -1.
    int recordIndexAt(qint64 t) const;
    // The record holding t, else the first one starting nearest after t,
    // else -1.
    int nearestRecordIndex(qint64 t) const;

    // The mapping between the scale and the day.
    double xOfTime(qint64 t) const;
    qint64 timeAt(double x) const;
    // The ticks of the scale at the current zoom and offset.
    QVector<TimeLineTick> scaleTicks() const;
    // One wheel step at x: in for a positive delta, out for a negative one.
    void zoomStep(int x, int delta);

    QList<ArchiveRecordPtr> records() const { return m_records; }
    qint64 playTime() const { return m_playTime; }
    float zoom() const { return m_zoom; }
    int offset() const { return m_offset; }
    int scaleWidth() const { return m_scaleWidth; }
    int cursorX() const { return m_cursorX; }
    bool isHolding() const { return m_pickHold || m_refreshHold; }

signals:
    void recordSelected(ArchiveRecordPtr record, int index, qint64 time);
    void recordNotFound();
    void timestampOverAllRecord();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onTimeout1();
    void onTimeout2();

private:
    double span() const { return double(m_scaleWidth) - 2 * kMargin; }
    // Keeps the cursor at least kMargin pixels inside the scale's ends.
    void clampToCursor();
    // The x at which the cursor is drawn, or false when it is not drawn;
    // updates the hold (part of painting).
    bool cursorPosition(double *x);

    int m_width = 0;
    int m_height = 0;
    int m_offset = 0;
    int m_scaleWidth = 0;
    quint32 m_backgroundColor = 0xF0F0F0;
    quint32 m_recordColor = 0x0000FF;
    quint32 m_cursorColor = 0xB62716;
    qint64 m_playTime = 0;
    float m_zoom = 1.0f;
    int m_wheelX = 0;
    int m_lastDragX = 0;
    int m_cursorX = kMargin;
    qint64 m_heldTime = 0;
    bool m_pressed = false;
    bool m_dragged = false;
    bool m_pickHold = false;
    bool m_refreshHold = false;
    QDateTime m_day;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QList<ArchiveRecordPtr> m_records;
};

#endif // PAVOLEN_PLAYBACK_TIMELINE_H
