// What an NVR keeps for its channel, platform-access and storage pages: each
// channel's encode settings and capabilities (2560, 2561, 2565), the GB28181
// access with the SIP IDs of channels and alarm inputs (2015, 2035), the
// disks with their formatting (3500, 3501) and the storage policy (3502,
// 3503). The channels' on-screen display is NvrChannelOsd's. Owned by the
// device's DeviceConfig; not thread-safe.
#pragma once

#include "scenario.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace devsim {

struct CommandAnswer;
enum class CommandKind;

struct NvrStreamSettings
{
    QString resolution;
    QString format;
    QString bitRateControl = QStringLiteral("CBR");
    int initquant = 50;
    int bitRate = 0;
    int frameRate = 25;
};

struct NvrChannelMedia
{
    int lockPara = 0;
    NvrStreamSettings main;
    NvrStreamSettings sub;
};

struct NvrDisk
{
    int devIndex = 0;
    QString name;
    int total = 0;              // MB
    int used = 0;               // MB
    int status = 0;
    int mounted = 1;
    int verifyMark = 0;
    int busyPolls = 0;          // disk-list answers still showing "formatting"
};

class NvrMediaConfig
{
public:
    // Built-in state, then the scenario's documents of 2561 (VideoCap and
    // VideoBestParameter lists), 2015 (GB28181Config and AlarmInputID
    // attributes) and 3502 (StrategyConfig) where it has them.
    void load(const DeviceSpec &spec);

    bool handles(CommandKind kind, int code) const;
    CommandAnswer handle(CommandKind kind, int code, const QByteArray &text);
    // The current answer of a get (2015, 3502), of a channel request for all
    // channels (2560), or empty.
    QByteArray document(int code) const;
    bool hasDocument(int code) const;

    // Adds the disk elements to the NVR's answer to 3500 (its DiskNum root).
    QByteArray withDisks(const QByteArray &diskNumAnswer);

    // Formatting shows as "being formatted" in this many disk-list answers.
    int formatPolls = 1;

private:
    static QByteArray encodeElement(int channel, const NvrChannelMedia &c);
    QByteArray capabilityAnswer(int channel) const;
    QByteArray gb28181Document() const;
    int applyEncode(const QByteArray &text);
    int applyGb28181(const QByteArray &text);
    int applyPolicy(const QByteArray &text);
    int applyFormat(const QByteArray &text);

    QVector<NvrChannelMedia> m_channels;
    QString m_capList;
    QString m_bestParameters;
    QList<QPair<QString, QString>> m_gbConfig;   // GB28181Config attributes, in order
    QList<QPair<QString, QString>> m_gbAlarm;    // AlarmInputID attributes, in order
    bool m_alarmInputs = false;
    QList<NvrDisk> m_disks;
    QString m_storageCapSet = QStringLiteral("0,1,2");
    int m_storagePolicy = 0;
};

} // namespace devsim
