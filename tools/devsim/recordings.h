// The recordings of one simulated device: a minute map per day for the
// device itself, each NVR channel and each lens, the answers of the record
// searches, and the test controls of replays and downloads.
#pragma once

#include "dravik_wire.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace devsim {

struct DeviceSpec;
struct Scenario;

// One control command a replay received.
struct ReplayControlRecord
{
    int channel1 = 0;
    int lens = -1;
    int command = 0;
    int value = 0;
    int frameMode = 0;
    qint64 position = 0;
};

class DeviceRecordings
{
public:
    static constexpr int kMinutes = 1440;
    // The days recorded by default, and the map of such a day: "HH:MM-HH:MM:L"
    // segments over an empty day ('C'), later ones over earlier ones.
    static const QStringList &defaultSegments();
    static QByteArray dayFromSegments(const QStringList &segments, QString *error = nullptr);

    DeviceRecordings(const DeviceSpec &spec, const Scenario &scenario);

    // Record-type mask bit of a letter ('C' has none).
    static int maskBit(char letter);
    // Whether (channel1, lens) names a recorded source of this device.
    bool hasSource(int channel1, int lens) const;
    // 1440 letters; all 'C' for a day without recordings.
    QByteArray day(int channel1, int lens, const QDate &date) const;
    void setDay(int channel1, int lens, const QDate &date, const QByteArray &map);

    // "hhmmss-hhmmss-L,..." of a day's map (recorded runs only).
    static QString slices(const QByteArray &map);
    // One '0' / '1' a day of the month of `first` (its first day).
    QString monthDays(int channel1, int lens, const QDate &first) const;

    // Answers the record searches (3001, 3016, 3017, 1021) and the disk
    // query 3500; false for any other command.
    bool answer(const dravik::wire::Request &request, dravik::wire::Response *response) const;

    // Test controls.
    QSet<QString> refusedUsers;        // replays and searches answer -12
    int maxReplays = -1;               // -1: no limit
    int replayLimitResult = -14;
    int maxDownloads = -1;
    int downloadLimitResult = -8;
    bool downloadsStalled = false;
    int diskCount = 1;
    QList<ReplayControlRecord> controls;
    int replaysOpened = 0;
    int downloadsOpened = 0;

private:
    struct Source { int channel1; int lens; };
    static quint64 key(int channel1, int lens, const QDate &date);
    // The source a request names: NVR channel 1-based, a lens index, or the
    // camera itself (channel1 0 / 1, lens -1).
    Source source(int channel1, int lens) const;

    bool m_nvr = false;
    int m_channels = 1;
    bool m_dualLens = false;
    QDate m_firstDay;
    QDate m_lastDay;
    QByteArray m_defaultDay;
    QHash<quint64, QByteArray> m_days;  // set by tests
};

} // namespace devsim
