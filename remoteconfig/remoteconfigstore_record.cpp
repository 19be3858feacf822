// Answer 700: the recording and snapshot configuration. Each element is
// read only when it carries both attributes of its guard.
#include "remoteconfigstore.h"

#include "answerdocument.h"
#include "storefields.h"

#include <QDebug>

using namespace storefields;
using answerdocument::hasAll;
using answerdocument::rootResult;

namespace {

// One kind of child of RecordConfig: its tag, the two attributes it must carry, and the function
// that reads it. The function hides the table, since tables of different lengths have different
// types and could not share one field.
struct RecordElement
{
    const char *name;
    const char *guard[2];
    void (*read)(S *store, const QDomElement &element);
};

// The lambdas capture nothing, which lets them convert to the plain function pointer of
// RecordElement. Each tag stands here once, so the search can stop at its first match.
constexpr RecordElement kRecordElements[] = {
    {"Common", {"LocalEnable", "StorageSequence"}, [](S *s, const QDomElement &e) { read(s, e, kRecordCommon); }},
    {"ScheduleRecord", {"FileFormat", "MediaType"}, [](S *s, const QDomElement &e) { read(s, e, kScheduleRecord); }},
    {"MotionDetectRecord", {"RecordTime", "PreRecordTime"},
     [](S *s, const QDomElement &e) { read(s, e, kMotionDetectRecord); }},
    {"MotionDetectCapture", {"PreTakeTime", "TotalTakeTime"},
     [](S *s, const QDomElement &e) { read(s, e, kMotionDetectCapture); }},
    {"InputAlarmRecord", {"PreRecordTime", "MediaType"},
     [](S *s, const QDomElement &e) { read(s, e, kInputAlarmRecord); }},
    {"InputAlarmCapture", {"PreTakeTime", "TotalTakeTime"},
     [](S *s, const QDomElement &e) { read(s, e, kInputAlarmCapture); }},
    {"LinkdownRecord", {"FileFormat", "MediaType"}, [](S *s, const QDomElement &e) { read(s, e, kLinkdownRecord); }},
    {"LinkdownCapture", {"PreTakeTime", "TotalTakeTime"},
     [](S *s, const QDomElement &e) { read(s, e, kLinkdownCapture); }},
};

} // namespace

int RemoteConfigStore::parseRecordConfig(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "RecordConfig", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        for (const RecordElement &r : kRecordElements) {
            if (e.tagName() != QLatin1String(r.name))
                continue;
            // Leaves the search, not the walk over the children. A ScheduleRecord with FileFormat
            // but no MediaType keeps its old members and its old schedule, and the next element is
            // still handled.
            if (!hasAll(e, {r.guard[0], r.guard[1]}))
                break;
            r.read(this, e);
            qDebug("parseRecordConfig: %s read", r.name);
            if (e.tagName() == QLatin1String("ScheduleRecord")) {
                // readTimeList replaces the whole list at each call, so with two EnableTimeList
                // children the last one stands. With none, the list is not touched.
                for (QDomElement list = e.firstChildElement(QStringLiteral("EnableTimeList")); !list.isNull();
                     list = list.nextSiblingElement(QStringLiteral("EnableTimeList")))
                    readTimeList(list, &m_EnableTimeList_rc_sr);
                // The cast matches %d, as the size of a Qt container can be wider than int.
                qDebug("parseRecordConfig: schedule of %d spans", int(m_EnableTimeList_rc_sr.size()));
            }
            break;
        }
    }
    return 0;
}
