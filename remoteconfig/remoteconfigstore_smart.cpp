// The smart-analysis answers: 1402 (region and line-crossing detection),
// 1412 (vehicle shape), 1417 (human form), 1407 (face recognition), 1429
// (high-altitude parabola), 1404 (vehicle analysis) and 1520 (IoT light).
#include "remoteconfigstore.h"

#include "answerdocument.h"
#include "storefields.h"

using namespace storefields;
using answerdocument::named;
using answerdocument::rootResult;

// The two detections are independent: one that is absent from the answer keeps the members of an
// earlier one, and a repeated element overwrites the first.
int RemoteConfigStore::parseRegionDetection(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "SmartConfig", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (named(e, "RegionDetection"))
            read(this, e, kRegionDetection);
        else if (named(e, "CrossBoundaryDetection"))
            read(this, e, kCrossBoundaryDetection);
    }
    return 0;
}

int RemoteConfigStore::parseVehicleShapeConfig(const char *text)
{
    // A null text is answered with -3 before any parsing, ahead of the results that rootResult
    // gives.
    if (!text)
        return -3;
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "SmartConfig", &doc);
    if (const int result = rootResult(root))
        return result;
    // The push times hold what this answer carries, wherever its element
    // stands among the rules (none: empty).
    clear(this, kVehiclePushTime);
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (named(e, "VehicleRegion"))
            read(this, e, kVehicleRegion);
        else if (named(e, "VehicleCrossBoundary"))
            read(this, e, kVehicleCrossBoundary);
        else if (named(e, "VehicleShapeAlarmPushTime"))
            read(this, e, kVehiclePushTime);
    }
    return 0;
}

// A SmartConfig without HumanFormDetection still counts as success: it returns 0 and changes
// nothing.
int RemoteConfigStore::parseHumanFormDetection(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "SmartConfig", &doc);
    if (root.isNull())
        return -1;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (named(e, "HumanFormDetection"))
            read(this, e, kHumanFormDetection);
    }
    return 0;
}

int RemoteConfigStore::parseHumanFaceRecognition(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "HumanFaceRecognition", &doc);
    if (root.isNull())
        return -1;
    // The values sit on the root itself, and Enable decides whether they are taken. Without it the
    // members keep their values and the result is still 0.
    if (root.hasAttribute(QStringLiteral("Enable")))
        read(this, root, kFaceRecognition);
    return 0;
}

int RemoteConfigStore::parseHighAltitudeParabolic(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "config", &doc);
    // The root must also carry a non-empty algorithmId. Its value is not compared with anything or
    // stored; a missing or empty one gives -1, like a wrong root.
    if (root.isNull() || root.attribute(QStringLiteral("algorithmId")).isEmpty())
        return -1;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The element mixes numbers and texts, so two tables are read from it in one call.
        if (named(e, "highAltitudeParabolic"))
            readEach(this, e, kParabola, kParabolaTexts);
    }
    return 0;
}

int RemoteConfigStore::parseVehicleAnalysis(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "VehicleAnalysis", &doc);
    if (root.isNull())
        return -1;
    // Same rule as in parseHumanFaceRecognition: a root without Enable is accepted but not read,
    // which keeps a bare answer from emptying all the members.
    if (root.hasAttribute(QStringLiteral("Enable")))
        read(this, root, kVehicleAnalysis);
    return 0;
}

int RemoteConfigStore::parseIotLightConfig(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "RESPONSE_PARAM", &doc);
    if (root.isNull())
        return -1;
    // IotLightMode stands for the whole light group. When it is absent, the mode, the times and
    // the sensitivities keep what they held.
    if (root.hasAttribute(QStringLiteral("IotLightMode")))
        readEach(this, root, kIotLightMode, kIotTiming, kIotSensitivity);
    // The defaults behave differently from the light group: an answer without DefIotLightMode
    // resets them, so defaults from an earlier answer are not taken for this one's.
    if (root.hasAttribute(QStringLiteral("DefIotLightMode")))
        read(this, root, kIotLightDefaults);
    else
        clearIotLightDefaults(this);
    return 0;
}
