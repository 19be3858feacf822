#ifndef PAVOLEN_NVRCHANNELS_NVRCHANNELCOMMANDS_H
#define PAVOLEN_NVRCHANNELS_NVRCHANNELCOMMANDS_H

// The NVR channel command family: codes, the request texts the client
// builds and the answer texts it reads. Widget-free; every text sent to the
// NVR is built here. Attribute values are XML-escaped (a quote or an angle
// bracket typed into a user name must not add attributes or elements to
// the request); the NVR's own answers may carry raw ampersands, which the
// channel-list reader admits.

#include "nvrchannelrecords.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace NvrCommand {
constexpr unsigned SearchStart = 3801;
constexpr unsigned SearchStop = 3802;
constexpr unsigned ChannelList = 3803;
constexpr unsigned AddChannels = 3804;
constexpr unsigned DeleteChannel = 3805;
constexpr unsigned ModifyIp = 3809;
constexpr unsigned BatchModifyIp = 3810;
constexpr unsigned DeleteChannels = 3811;
constexpr unsigned GetOverlay = 2550;
constexpr unsigned SetOsdTitle = 2555;
} // namespace NvrCommand

// One ChannelInfo element of a channel-list answer.
struct NvrChannelListEntry
{
    int channelId = 0; // 1-based
    QString ipAddr;
    QString protocolText;
    int protocol = NvrProtocolHrx;
    QString name; // decoded
    int status = 0;
    QByteArray userName;
    QByteArray password;
    int ctrlPort = 0;
    QByteArray rtspDomain;
    int rtspMainPort = 0;
    QByteArray rtspMainPath;
    int rtspSubPort = 0;
    QByteArray rtspSubPath;

    // IpAddr, or for RTSP without one the domain.
    QString address() const;
};

// One REQUEST_PARAM of an address-change answer.
struct NvrIpChangeAnswer
{
    bool changed = false;
    QByteArray oldAddress;
    QByteArray newAddress;
    QByteArray netmask;
    QByteArray gateway;
};

// The overlay settings of one channel (answer 2550).
struct NvrOverlayAnswer
{
    int channelId = 0;
    int enable = 0;
    int transparency = 0;
    bool hasTime = false;
    int timePosX = 0;
    int timePosY = 0;
    QByteArray timeFormat;
    bool hasTitle = false;
    int titlePosX = 0;
    int titlePosY = 0;
    QByteArray osdTitle;
    QByteArray defaultOsdTitle;
};

// The settings one block of the OSD title request carries.
struct NvrOsdBlock
{
    int channelId = 0;
    int enable = 0;
    int transparency = 0;
    int timePosX = 0;
    int timePosY = 0;
    QByteArray timeFormat;
    int titlePosX = 0;
    int titlePosY = 0;
};

namespace NvrChannelText {

QString protocolName(int protocol); // "HRX", "ONVIF", "RTSP"
// "HRX" 0, "ONVIF" 1, "RTSP" 2; any other text counts as HRX.
int protocolFromText(const QString &text);
// The untranslated status text of a Status value ("unknown" outside 0-14).
const char *statusText(int status);

// GBK bytes of a name as lower-case hex, and back (either case; at most
// 254 bytes are kept; odd or non-hex input decodes to nothing).
QByteArray toHexName(const QString &name);
QString fromHexName(const QByteArray &hex);
QByteArray bytesFromHex(const QByteArray &hex, int maxBytes);

// Requests. Lists are the concatenation of their elements.
QByteArray addChannels(const NvrChannelRecord *records, int count);       // 3804
QByteArray deleteChannel(int channel);                                     // 3805
QByteArray deleteChannels(const int *channels, int count);                 // 3811
QByteArray batchModifyIp(const NvrIpModifyRecord *records, int count);    // 3810
QByteArray modifyIp(const NvrCameraInfo &camera, const QByteArray &newAddress, const QByteArray &netmask,
                    const QByteArray &gateway, const QByteArray &userName, const QByteArray &password); // 3809
QByteArray overlayRequest(int channel);                                    // 2550
QByteArray osdTitleBody(const QVector<NvrOsdBlock> &blocks, const QByteArray &titleHex); // 2555

// A request text with every Password value left out, for the log.
QByteArray withoutPasswords(const QByteArray &request);

// Answers. False / empty for text that does not carry the expected form.
bool parseCamera(const QByteArray &text, NvrCameraInfo *out);              // 3801
QVector<NvrChannelListEntry> parseChannelList(const QByteArray &text);     // 3803
// 3809 (root REQUEST_PARAM; false when the root is another element) and
// 3810 (a list of them).
bool parseIpChange(const QByteArray &text, NvrIpChangeAnswer *out);
QVector<NvrIpChangeAnswer> parseIpChangeList(const QByteArray &text);
// 2550: the Overlay elements in order.
QVector<NvrOverlayAnswer> parseOverlays(const QByteArray &text);

} // namespace NvrChannelText

#endif
