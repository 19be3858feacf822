#ifndef DEVSIM_PTZMODEL_H
#define DEVSIM_PTZMODEL_H

// The PTZ state of one simulated camera or NVR channel: presets, the watch
// position, orbit routes (loci), cruise routes and the 3D-locate settings.
// answer() takes one PTZ command text (without the NVR's channel prefix)
// and returns the reply text the device sends back as event 21 (LAN) or
// platform message 8197: the list replies in the forms the client parses,
// a plain result for every other command. setpreset and clearpreset change
// the presets, SetWatchGuard / DeleteWatchGuard the watch position,
// SetLocateCfg the locate settings.

#include <QByteArray>
#include <QStringList>

namespace devsim {

class PtzModel
{
public:
    PtzModel();

    QByteArray answer(const QByteArray &command);

    QStringList presets;
    int guard = 0;                 // 0: no watch position
    int locusMax = 2;
    QList<QByteArray> locusLines;  // "id,flags,type"
    QByteArray orbitLimits;        // attributes of the GetOrbitList element
    QList<QByteArray> normalLines; // "id[preset:time],..."
    QList<QByteArray> trackLines;
    int locateStatus = 0;
    int locateTime = 15;
};

// Splits "<channelid>n</channelid>\n" off an NVR's command: the 1-based
// channel (n + 1, 0 for the NVR itself or no prefix) and the command.
int takeChannelPrefix(QByteArray *command);

} // namespace devsim

#endif // DEVSIM_PTZMODEL_H
