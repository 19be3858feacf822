#ifndef PAVOLEN_NVRCONFIG_PREVIEWOSDINFO_H
#define PAVOLEN_NVRCONFIG_PREVIEWOSDINFO_H

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>

// The preview page's record of one NVR channel: its on-screen display as
// last read, and the copy marks the channel copy dialog sets.
struct PreviewOsdInfo
{
    int32_t channelId = 0;          // 0-based; the record's key
    int32_t enable = 0;
    int32_t transparency = 0;       // the overlying-information choice 0..3
    int32_t timePosX = 0;
    int32_t timePosY = 0;
    char timeFormat[128] = {};
    int32_t titlePosX = 0;
    int32_t titlePosY = 0;
    int32_t weekDisplayEn = 0;
    char osdTitle[512] = {};        // the title's GBK bytes as hexadecimal text
    char defaultOsdTitle[512] = {};
    int32_t copyName = 0;           // 1: the next Apply writes the page's title here
    int32_t copyPreview = 0;        // 1: the next Apply writes the page's other settings here
    int32_t filled = 0;             // 1: an answer has filled the settings since the last reset

    void reset(int index);
};

// Position combo index <-> (PosX, PosY): Left-Top, Left-Bott, Right-Top,
// Right-Bott, None. -1 for a pair outside the table.
int osdPositionIndex(int x, int y);
void osdPosition(int index, int *x, int *y);

// The OSD values of one block as the page writes them.
struct PreviewBlockValues
{
    int enable = 0;
    int transparency = 0;
    int timePosX = 0;
    int timePosY = 0;
    QString timeFormat;
    int weekDisplayEn = 0;
    int titlePosX = 0;
    int titlePosY = 0;
    QByteArray osdTitleHex;
};

// The set text of command 2555: the chosen channel's block, then one block
// per marked record in ascending order (skipping the chosen channel and
// those `refused` names): a title copy keeps the record's other settings, a
// settings copy keeps the record's title.
QByteArray buildPreviewSaveText(int chosenChannel, const PreviewBlockValues &page,
                                const QMap<int, PreviewOsdInfo *> &records,
                                const std::function<bool(int channel)> &refused, int *count = nullptr);

#endif
