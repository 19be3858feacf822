#ifndef PAVOLEN_NVRCONFIG_STREAMENCODEINFO_H
#define PAVOLEN_NVRCONFIG_STREAMENCODEINFO_H

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>

// The stream page's record of one NVR channel: its encode settings as last
// read, and the copy marks the channel copy dialog sets.
struct StreamEncodeInfo
{
    int32_t channel = 0;            // 0-based index; the record's key
    int32_t lockPara = 0;           // 0 "Enable", 1 "Disable"
    char mainResolution[16] = {};
    char mainEncodeFormat[16] = {};
    char mainBitRateControl[16] = {};
    int32_t mainInitquant = 0;
    int32_t mainBitRate = 0;
    int32_t mainFrameRate = 0;
    char subResolution[16] = {};
    char subEncodeFormat[16] = {};
    char subBitRateControl[16] = {};
    int32_t subInitquant = 0;
    int32_t subBitRate = 0;
    int32_t subFrameRate = 0;
    int32_t copyLock = 0;           // 1: the next save writes the page's lock here
    int32_t copyEncode = 0;         // 1: the next save writes the page's streams here
    int32_t filled = 0;             // 1: an answer has filled the settings since the last reset

    // Every field zero but the channel.
    void reset(int index);
};

// The six values of one stream as the form shows them.
struct StreamFormValues
{
    QString resolution;
    QString encodeFormat;
    QString bitRateControl;
    QString initquant;
    QString bitRate;
    QString frameRate;
};

// The set text of command 2565: the shown channel's block from the form,
// then one block per marked record in ascending channel order (skipping the
// shown channel and those `refused` names). *count receives the blocks.
QByteArray buildStreamSaveText(int shownChannel, int lockIndex, const StreamFormValues &main,
                               const StreamFormValues &sub, const QMap<int, StreamEncodeInfo *> &records,
                               const std::function<bool(int channel)> &refused, int *count = nullptr);

#endif
