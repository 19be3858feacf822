// Answers about a camera's streams and model: 600 (media stream access),
// 1030 (device type) and 1031 (encoder capability lists).
#include "remoteconfigstore.h"

#include "answerdocument.h"
#include "storefields.h"

#include <QDebug>

using namespace storefields;
using answerdocument::named;
using answerdocument::rootResult;

namespace {

// Both bounds are accepted values: the comparisons below are strict, so 576 and 65536 themselves
// pass unchanged.
constexpr int kMinRtpPacketSize = 576;
constexpr int kMaxRtpPacketSize = 65536;

// Keeps the leading number of the packet size within what a network path
// carries; a value inside the range keeps its text as received.
void clampRtpPacketSize(std::string *size)
{
    // The number serves the comparison alone. A leading number of 70000 turns the text into
    // "65536", 100 turns it into "576", and 1400 leaves it as it came.
    const int value = answerdocument::leadingNumber(QString::fromStdString(*size));
    if (value > kMaxRtpPacketSize)
        *size = std::to_string(kMaxRtpPacketSize);
    else if (value < kMinRtpPacketSize)
        *size = std::to_string(kMinRtpPacketSize);
}

} // namespace

int RemoteConfigStore::parseMediaStreamConfig(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "MediaStreamConfig", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!named(n, "StreamAccess"))
            continue;
        read(this, n.toElement(), kStreamAccess);
        // Has to follow read, which has just put the raw attribute into the member. Clamping first
        // would be overwritten.
        clampRtpPacketSize(&m_RTPPacketSize_msc_sa);
    }
    return 0;
}

// VideoCap and AudioCap both name their attribute CapList, so the element decides which member
// gets it. A child that is missing leaves its member as it was.
int RemoteConfigStore::parseVideoCapList(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "RESPONSE_PARAM", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (named(n, "VideoCap")) {
            const QDomElement e = n.toElement();
            qDebug("parseVideoCapList: VideoCap CapList");
            assign(m_CapList_rp_vcap, e.attribute(QStringLiteral("CapList")));
            // The flag tells a CapListV2 that is present but empty from one that is absent. The
            // text alone would be empty in both cases.
            if (e.hasAttribute(QStringLiteral("CapListV2"))) {
                qDebug("parseVideoCapList: VideoCap CapListV2");
                m_HasCapListV2_rp_vcap = true;
                assign(m_CapListV2_rp_vcap, e.attribute(QStringLiteral("CapListV2")));
            }
        } else if (named(n, "AudioCap")) {
            qDebug("parseVideoCapList: AudioCap CapList");
            assign(m_CapList_rp_acap, n.toElement().attribute(QStringLiteral("CapList")));
        }
    }
    return 0;
}

// Gives -1 for a wrong root and -2 for a right root without IPC_Type. Both returns come before the
// first assignment, so a refused answer changes no member.
int RemoteConfigStore::parseIpcType(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "RESPONSE_PARAM", &doc);
    if (root.isNull())
        return -1;
    if (!root.hasAttribute(QStringLiteral("IPC_Type")))
        return -2;
    assign(m_IPC_Type_rp, root.attribute(QStringLiteral("IPC_Type")));
    assign(m_DevMType_rp, root.attribute(QStringLiteral("DevMType")));
    read(this, root, kDeviceTypeTexts);
    return 0;
}
