#ifndef DEVSIM_PTZMODEL_H
#define DEVSIM_PTZMODEL_H

// The PTZ state of one simulated camera or NVR channel and the replies it
// sends. answer() takes one PTZ command text (without the NVR's channel
// prefix), applies it to the state and returns the reply text the device
// sends back as event 21 (LAN) or platform message 8197: the list replies in
// the forms the client parses, a plain result for every other command.
//   setpreset (both forms), clearpreset    the preset list (by name or number)
//   SetWatchGuard, DeleteWatchGuard        the watch position
//   SetLocus                               a route's type
//   AddOrbit, ClearOrbit                   a cruise route's points (1-based)
//   SetLocateCfg                           status and time_now
// Every other command (callpreset, CallWatchGuard, StartLocus, StopLocus,
// RecordLocus, StopRecordLocus, AutoOrbit, StopOrbit, steering) changes
// nothing; the device keeps each text it received.

#include "ptzspec.h"

#include <QByteArray>
#include <QHash>
#include <QMap>

namespace devsim {

class PtzModel
{
public:
    explicit PtzModel(const PtzSpec &spec = PtzSpec()) : state(spec) {}

    QByteArray answer(const QByteArray &command);

    PtzSpec state;
};

// The PTZ side of one device: a model for the device (channel 0) and one
// per NVR channel, each starting from the scenario's state, and the replies
// a test replaced or holds back.
class PtzDevice
{
public:
    void setSpec(const PtzSpec &spec) { m_spec = spec; }
    PtzModel &model(int channel);

    // The reply to one PTZ text (an NVR's channel prefix picks the channel);
    // null when the reply is held back.
    QByteArray answer(const QByteArray &text);

    // The next `times` replies to the command word (-1: all) are `reply`
    // instead, or nothing at all for a null `reply`. The command still acts.
    void setReply(const QByteArray &command, const QByteArray &reply, int times);
    void clearReplies() { m_replies.clear(); }

private:
    struct Reply
    {
        QByteArray text;
        int times = -1;
    };
    PtzSpec m_spec;
    QMap<int, PtzModel> m_models;
    QHash<QByteArray, Reply> m_replies;
};

// The command word of a PTZ text: the <cmd> element, else the name of the
// first element inside <xml> (SetLocateCfg, ManualLocate).
QByteArray ptzCommandWord(const QByteArray &text);

// Splits "<channelid>n</channelid>\n" off an NVR's command: the 1-based
// channel (n + 1, 0 for the NVR itself or no prefix) and the command.
int takeChannelPrefix(QByteArray *command);

} // namespace devsim

#endif // DEVSIM_PTZMODEL_H
