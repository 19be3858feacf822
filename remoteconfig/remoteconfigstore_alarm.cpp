// Alarm answers: 800 (input alarm and motion detection, with their
// schedules and actions) and 1522 (the humanoid alarm's linked actions).
#include "remoteconfigstore.h"

#include "answerdocument.h"
#include "storefields.h"

#include <QDebug>

using namespace storefields;
using answerdocument::hasAll;
using answerdocument::named;
using answerdocument::rootResult;

// Walks the answer in document order and copies each known element into the store through the
// field table chosen for its place in the tree. A nonzero rootResult() is handed back before
// anything here is read; otherwise the result is 0, even if the answer holds neither an InputAlarm
// nor a MotionDetectAlarm.
int RemoteConfigStore::parseAlarmConfig(const char *text)
{
    // The elements below are handles into this document's tree, so it stays in scope for the whole
    // walk.
    QDomDocument doc;
    QDomElement root = answerdocument::parse(text, &doc);
    // Two root tags are accepted. With another tag the root is swapped for a null element, so
    // rootResult() judges a foreign document just like one without a root.
    if (!named(root, "AlarmConfig") && !named(root, "AlarmConfig1"))
        root = QDomElement();
    if (const int result = rootResult(root))
        return result;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (named(e, "InputAlarm")) {
            for (QDomElement ch = e.firstChildElement(QStringLiteral("AlarmChannel")); !ch.isNull();
                 ch = ch.nextSiblingElement(QStringLiteral("AlarmChannel"))) {
                // A channel that lacks either name is skipped whole: its EnableTimeList and
                // AlarmAction are not read either.
                if (!hasAll(ch, {"PortIndex", "ChannelType"}))
                    continue;
                // Channels share one table and one store, with no separate record per channel: of
                // two channels, the second is read over the first.
                read(this, ch, kAlarmChannel);
                for (QDomElement c = ch.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                    if (named(c, "EnableTimeList")) {
                        readTimeList(c, &m_EnableTimeList_ac_ia_ac);
                        qDebug("parseAlarmConfig: input alarm schedule of %d spans",
                               int(m_EnableTimeList_ac_ia_ac.size()));
                    } else if (named(c, "AlarmAction")) {
                        for (QDomElement a = c.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) {
                            if (named(a, "AlarmOutputAction")) {
                                read(this, a, kInputOutputAction);
                            } else if (named(a, "PTZAction")) {
                                // The action's own fields come first, then its PresetPosition
                                // children, then the PTZPosition elements inside those; each level
                                // has its own table.
                                read(this, a, kInputPtzAction);
                                for (QDomElement p = a.firstChildElement(QStringLiteral("PresetPosition"));
                                     !p.isNull(); p = p.nextSiblingElement(QStringLiteral("PresetPosition"))) {
                                    read(this, p, kInputPresetPosition);
                                    for (QDomElement pos = p.firstChildElement(QStringLiteral("PTZPosition"));
                                         !pos.isNull(); pos = pos.nextSiblingElement(QStringLiteral("PTZPosition")))
                                        read(this, pos, kInputPtzPosition);
                                }
                            }
                        }
                    }
                }
            }
        } else if (named(e, "MotionDetectAlarm")) {
            // Motion detection has no channel level: schedule and actions hang directly below this
            // element, and no names are required before it is read.
            read(this, e, kMotionDetect);
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                if (named(c, "EnableTimeList")) {
                    readTimeList(c, &m_EnableTimeList_ac_mda);
                    qDebug("parseAlarmConfig: motion schedule of %d spans", int(m_EnableTimeList_ac_mda.size()));
                } else if (named(c, "AlarmAction")) {
                    for (QDomElement a = c.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) {
                        if (named(a, "AlarmOutputAction")) {
                            // The tag is the same as under InputAlarm, so only the place in the
                            // walk tells the two apart; the motion table must be used here.
                            read(this, a, kMotionOutputAction);
                        } else if (named(a, "PTZAction")) {
                            read(this, a, kMotionPtzAction);
                            // The motion branch looks for PositionWalk where the input branch
                            // looks for PresetPosition; a PresetPosition found here is passed
                            // over.
                            for (QDomElement w = a.firstChildElement(QStringLiteral("PositionWalk")); !w.isNull();
                                 w = w.nextSiblingElement(QStringLiteral("PositionWalk"))) {
                                read(this, w, kMotionPositionWalk);
                                for (QDomElement pos = w.firstChildElement(QStringLiteral("PTZPosition"));
                                     !pos.isNull(); pos = pos.nextSiblingElement(QStringLiteral("PTZPosition")))
                                    read(this, pos, kMotionPtzPosition);
                            }
                        }
                    }
                }
            }
        }
    }
    return 0;
}

// Unlike parseAlarmConfig(), this answers a null root with a plain -1 and does not ask
// rootResult(). Otherwise it returns 0, whichever of the known blocks are present, and passes over
// unknown ones.
int RemoteConfigStore::parseHumanAlarmConfig(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "HumanAlarmConfig", &doc);
    if (root.isNull())
        return -1;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // HumanAlarm needs one table; each of the other blocks goes through two, both applied to
        // the same element.
        if (named(e, "HumanAlarm"))
            read(this, e, kHumanAlarm);
        else if (named(e, "LightAlarm"))
            readEach(this, e, kLightAlarm, kLightAlarmTimes);
        else if (named(e, "AudioAlarm"))
            readEach(this, e, kAudioAlarm, kAudioAlarmTimes);
        else if (named(e, "TrackAlarm"))
            readEach(this, e, kTrackAlarm, kTrackAlarmTimes);
        else if (named(e, "AlarmPushTime"))
            readEach(this, e, kAlarmPushTime, kAlarmPushTimeTimes);
        else if (named(e, "IoAlarm"))
            readEach(this, e, kIoAlarm, kIoAlarmTimes);
    }
    return 0;
}
