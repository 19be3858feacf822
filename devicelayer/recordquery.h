#ifndef PAVOLEN_DEVICELAYER_RECORDQUERY_H
#define PAVOLEN_DEVICELAYER_RECORDQUERY_H

// The record-file search of a device's own recordings (command 1021): the
// request text and the parser of the device's answer. One per PlayerDevice.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class PlayerDevice;

struct RecordFileInfo
{
    QString filePath;
    QString fileLength;
    QString fileCount;
    int32_t duration = 0; // ms
};

class RecordQuery
{
public:
    RecordQuery();

    QString recordMode = QStringLiteral("ALL");
    QString startTime;  // "yyyyMMdd HH:mm:ss"
    QString endTime;
    QString mediaType = QStringLiteral("AUDIOVIDEO");
    int32_t streamIndex = 0;
    int32_t minSize = -1;
    int32_t maxSize = -1;
    int32_t page = 0;
    QList<RecordFileInfo> results;

    // The ten-line request text (attribute values escaped).
    QByteArray requestText() const;
    // Sends the request as command 1021; -1 without a device.
    int send(const std::shared_ptr<PlayerDevice> &device);
    // 0 files appended; -1 root is not RESPONSE_PARAM; -2 no file element.
    int parseResponse(const char *text);
    void clearResults() { results.clear(); }
};

#endif
