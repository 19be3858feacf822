#ifndef PAVOLEN_NVRCONFIG_ENCODECAPABILITY_H
#define PAVOLEN_NVRCONFIG_ENCODECAPABILITY_H

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

// One supported combination of resolution and encode format of a channel's
// stream, with its bit-rate and frame-rate ranges and defaults.
struct EncodeCapability
{
    char resolution[64] = {};
    char encodeFormat[64] = {};
    int32_t stream = 0;         // 0 main, 1 sub; others are kept but never offered
    int32_t defBitRate = 0;     // kbps
    int32_t minBitRate = 0;
    int32_t maxBitRate = 0;
    int32_t defFrameRate = 0;
    int32_t minFrameRate = 0;
    int32_t maxFrameRate = 0;
    int32_t reserved = 0;
    int32_t isDefault = 0;      // 1: the default entry of its stream (0 when the entry has ten fields)
};

// One entry of the best-parameter list: the settings "Default" applies.
struct BestParameter
{
    int stream = 0;
    QString encodeFormat;
    QString resolution;
    QString bitRateControl;
    QString initquant;
    QString bitRate;
    QString frameRate;
};

// The stream page's encode capabilities of the channel whose answer came
// last: the table of entries, the best-parameter list and the bit-rate
// limits its save checks.
class EncodeCapabilityModel
{
public:
    static constexpr int kSlots = 64;

    // Replaces the table by the entries of a capability list ("entry;entry",
    // fields separated by ","). Entries with fewer than ten fields leave their
    // slot empty; entries past the 64th are dropped. An empty list changes
    // nothing and returns false.
    bool setCapList(const QString &capList);

    const EncodeCapability *slot(int n) const;
    // The first entry of the stream with this format and resolution (exact).
    const EncodeCapability *lookup(int stream, const QString &format, const QString &resolution) const;
    // The first entry of the stream marked default.
    const EncodeCapability *defaultEntry(int stream) const;
    // The last entry of the stream (it sets the frame rates and limits after a list).
    const EncodeCapability *lastEntry(int stream) const;
    // The stream's formats and resolutions, each text once, in the order of first appearance.
    QStringList formats(int stream) const;
    QStringList resolutions(int stream) const;

    // The entries of a best-parameter list with exactly seven fields and
    // stream 0 or 1, in order.
    static QList<BestParameter> bestParameters(const QString &list);
    // The channel index of a text child of the capability answer: the text
    // after its last "=" without double quotes and ";"; -1 when the text has
    // no "=" past its first character or no number.
    static int channelOfText(const QString &text);
    // Frame rates min..max as decimal texts (none when min > max).
    static QStringList frameRates(const EncodeCapability &entry);

    void setLimits(int stream, const EncodeCapability &entry);
    bool bitRateAllowed(int stream, int bitRate) const;

    QString bestParameterList;
    int mainBitRateMin = 0;
    int mainBitRateMax = 0;
    int subBitRateMin = 0;
    int subBitRateMax = 0;

private:
    QStringList distinct(int stream, bool formats) const;

    std::array<std::unique_ptr<EncodeCapability>, kSlots> encodeCapList;
};

#endif
