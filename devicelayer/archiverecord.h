#ifndef PAVOLEN_DEVICELAYER_ARCHIVERECORD_H
#define PAVOLEN_DEVICELAYER_ARCHIVERECORD_H

// One recording as playback knows it: a record file, or a time slice of a
// day from a device's record map. Shared between a day list, the time line
// and the replay that plays it.

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>

class ArchiveRecord
{
public:
    int64_t m_duration = 0;   // ms
    int64_t m_startTime = 0;  // ms since the epoch
    int32_t colour = 255;     // time-line colour, 0xRRGGBB
    int64_t m_rangeStart = 0; // ms since the epoch
    int64_t rangeLength = 0;  // ms
    QString filePath;
    QString deviceId;
    QString typeCode;

    bool contains(int64_t t) const { return m_startTime <= t && t < m_startTime + m_duration; }
    int64_t duration() const { return m_duration; }
    int64_t startTime() const { return m_startTime; }
    int64_t rangeStart() const { return m_rangeStart; }
    int64_t rangeEnd() const { return m_rangeStart + rangeLength; }
    // Start and duration, with the play range over the whole record.
    void setSpan(int64_t start, int64_t length)
    {
        m_startTime = m_rangeStart = start;
        m_duration = rangeLength = length;
    }
};

using ArchiveRecordPtr = std::shared_ptr<ArchiveRecord>;
Q_DECLARE_METATYPE(ArchiveRecordPtr)

#endif
