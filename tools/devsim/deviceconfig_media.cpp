// The camera's media controls: the day and night switch (system control
// 1046), which sets the capture's DayNight of the video document (501).
#include "deviceconfig.h"

#include <QDomDocument>
#include <QDomElement>

namespace devsim {

namespace {

constexpr int kDayNightSwitch = 1046;
constexpr int kVideoDocument = 501;
constexpr int kBadDayNightRequest = -2;

} // namespace

// False means another code, with answer untouched; true means the command was dealt with, even
// when refused.
bool DeviceConfig::applyMediaControl(int code, const QByteArray &text, CommandAnswer *answer)
{
    if (code != kDayNightSwitch)
        return false;
    QDomDocument request;
    const QString mode = request.setContent(QString::fromLatin1(text))
        ? request.documentElement().attribute(QStringLiteral("Mode"))
        : QString();
    // Text that fails to parse leaves mode null, so it is refused here along with any other
    // spelling or case of the two modes.
    if (request.documentElement().tagName() != QLatin1String("REQUEST_PARAM")
        || (mode != QLatin1String("DayMode") && mode != QLatin1String("NightMode"))) {
        answer->result = kBadDayNightRequest;
        return true;
    }
    QDomDocument video;
    // A missing or unparsable document, or one without Capture, changes nothing, yet the request
    // still counts as handled and answer->result keeps the caller's value.
    if (video.setContent(QString::fromLatin1(m_docs.value(kVideoDocument)))) {
        QDomElement capture = video.documentElement().firstChildElement(QStringLiteral("Capture"));
        if (!capture.isNull()) {
            // DayMode stores 1 and NightMode 0; Capture's other attributes stay.
            capture.setAttribute(QStringLiteral("DayNight"), mode == QLatin1String("DayMode") ? 1 : 0);
            // Indent -1 adds no whitespace, and Latin-1 both ways keeps bytes above 127 intact.
            m_docs.insert(kVideoDocument, video.toString(-1).toLatin1());
        }
    }
    return true;
}

} // namespace devsim
