/*
 * Builds the record configuration as one text document from RemoteConfigStore, sends it, and
 * checks whether a new recording period fits among those already set. Constant tables pair each
 * attribute name with a pointer to a store member, and writeElement() walks such a table to print
 * one element. Values are read from the store only while the document is built, so a page must put
 * its changes there before saveRecordConfig() is called. The period check works on its arguments
 * alone and does not touch the store.
 */
#include "recordconfigdocument.h"

#include "configtextbuilder.h"
#include "remotecfg_widget.h"
#include "storagepage.h"
#include "weekperiods.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QDebug>

#include <array>
#include <utility>

namespace {

using Member = std::string RemoteConfigStore::*;
using Attribute = std::pair<const char *, Member>;
using S = RemoteConfigStore;

// Passed with the document to setQXLocDVRConfig() as the command to carry out.
constexpr int kSetRecordConfig = 720;

// Attributes of the rule elements in the order the document writes them.
#define RECORD_RULE(path)                                                                                  \
    {{                                                                                                     \
        {"Stream", &S::m_Stream_##path}, {"FileFormat", &S::m_FileFormat_##path},                         \
            {"MediaType", &S::m_MediaType_##path}, {"PreRecordTime", &S::m_PreRecordTime_##path},          \
            {"RecordTime", &S::m_RecordTime_##path}, {"LocalStore", &S::m_LocalStore_##path},              \
            {"RemoteStore", &S::m_RemoteStore_##path}, {"FtpUpload", &S::m_FtpUpload_##path},              \
            {"EmailUpload", &S::m_EmailUpload_##path},                                                     \
    }}
// The argument is pasted onto each member name: CAPTURE_RULE(rc_mdc) pairs "FtpUpload" with
// m_FtpUpload_rc_mdc. A rule element therefore needs a store member for every attribute listed
// here.
#define CAPTURE_RULE(path)                                                                                 \
    {{                                                                                                     \
        {"PreTakeTime", &S::m_PreTakeTime_##path}, {"TotalTakeTime", &S::m_TotalTakeTime_##path},          \
            {"LocalStore", &S::m_LocalStore_##path}, {"RemoteStore", &S::m_RemoteStore_##path},            \
            {"FtpUpload", &S::m_FtpUpload_##path}, {"EmailUpload", &S::m_EmailUpload_##path},              \
    }}

// The array size is part of the type. An entry added without raising it does not compile, while a
// size larger than the list would leave null names for writeElement() to append.
const std::array<Attribute, 6> kCommon = {{
    {"LocalEnable", &S::m_LocalEnable_rc},
    {"StorageSequence", &S::m_StorageSequence_rc},
    {"RemoteEnable", &S::m_RemoteEnable_rc},
    {"MountParam", &S::m_MountParam_rc},
    {"StoragePolicy", &S::m_StoragePolicy_rc},
    {"RecordFileSize", &S::m_RecordFileSize_rc},
}};
// Written out by hand because its attributes differ from the other rules: it has JpegInterval and
// no pre-record or record time.
const std::array<Attribute, 8> kSchedule = {{
    {"Stream", &S::m_Stream_rc_sr},
    {"FileFormat", &S::m_FileFormat_rc_sr},
    {"MediaType", &S::m_MediaType_rc_sr},
    {"LocalStore", &S::m_LocalStore_rc_sr},
    {"JpegInterval", &S::m_JpegInterval_rc_sr},
    {"RemoteStore", &S::m_RemoteStore_rc_sr},
    {"FtpUpload", &S::m_FtpUpload_rc_sr},
    {"EmailUpload", &S::m_EmailUpload_rc_sr},
}};
const std::array<Attribute, 9> kMotionRecord = RECORD_RULE(rc_mdr);
const std::array<Attribute, 6> kMotionCapture = CAPTURE_RULE(rc_mdc);
const std::array<Attribute, 9> kInputRecord = RECORD_RULE(rc_iar);
const std::array<Attribute, 6> kInputCapture = CAPTURE_RULE(rc_iac);
const std::array<Attribute, 9> kLinkdownRecord = RECORD_RULE(rc_lr);
const std::array<Attribute, 6> kLinkdownCapture = CAPTURE_RULE(rc_lc);

#undef RECORD_RULE
#undef CAPTURE_RULE

// Values go in escaped, so a typed text never adds markup.
std::string escaped(const std::string &value)
{
    return ConfigTextBuilder::escape(QString::fromStdString(value)).toStdString();
}

// "<Tag" and one line per attribute; the last line ends with `close`.
template <size_t N>
void writeElement(std::string *doc, const char *tag, const std::array<Attribute, N> &attributes, const char *close)
{
    const S &store = RemoteConfigStore::instance();
    *doc += '<';
    *doc += tag;
    // Each attribute goes on a line of its own, so the Common element starts with <Common, then
    // LocalEnable="1" on the next line if the store holds "1". The pointer to member is applied to
    // the store here, which is why the tables can be constant.
    for (const Attribute &a : attributes) {
        *doc += '\n';
        *doc += a.first;
        *doc += "=\"";
        *doc += escaped(store.*a.second);
        *doc += '"';
    }
    *doc += close;
}

} // namespace

std::string buildRecordConfigDocument()
{
    const S &store = RemoteConfigStore::instance();
    std::string doc = "<RecordConfig>\n";
    writeElement(&doc, "Common", kCommon, " />\n");
    // Closed with " >" rather than " />", since the time list is nested inside and the end tag
    // follows below.
    writeElement(&doc, "ScheduleRecord", kSchedule, " >\n");
    doc += "<EnableTimeList>";
    doc += weekperiods::workdays(store.m_EnableTimeList_rc_sr).toStdString();
    doc += "\n</EnableTimeList>\n</ScheduleRecord>\n";
    writeElement(&doc, "MotionDetectRecord", kMotionRecord, " />\n");
    writeElement(&doc, "MotionDetectCapture", kMotionCapture, " />\n");
    writeElement(&doc, "InputAlarmRecord", kInputRecord, " />\n");
    writeElement(&doc, "InputAlarmCapture", kInputCapture, " />\n");
    writeElement(&doc, "LinkdownRecord", kLinkdownRecord, " />\n");
    writeElement(&doc, "LinkdownCapture", kLinkdownCapture, " />\n");
    doc += "</RecordConfig>";
    return doc;
}

void saveRecordConfig(RemoteCfg_Widget *page, int64_t loginHandle, int channel)
{
    // Kept in a named string so that the pointer from c_str() stays valid throughout the call.
    const std::string doc = buildRecordConfigDocument();
    qDebug().noquote() << "qvd StoreSetCode req = " << QString::fromStdString(doc);
    const int64_t result =
        RemoteConfigHelper::instance().setQXLocDVRConfig(loginHandle, kSetRecordConfig, doc.c_str(), channel);
    StoragePage::showResult(page, result);
}

int periodTimeSeconds(const QString &time)
{
    const QStringList fields = time.split(QLatin1Char(':'));
    if (fields.size() < 2)
        return 0;
    // Any seconds are ignored: "08:30:59" gives 8 * 3600 + 30 * 60 = 30600. A field that is not a
    // number counts as 0, and there is no range check, so "24:00" gives 86400 and can serve as the
    // end of a day.
    return fields[0].toInt() * 3600 + fields[1].toInt() * 60;
}

bool periodFits(const QString &day, const QString &start, const QString &end, const QStringList &periods)
{
    const int from = periodTimeSeconds(start);
    const int to = periodTimeSeconds(end);
    // Also rejects an empty period, and one that runs past midnight such as 22:00 to 06:00.
    if (from >= to)
        return false;
    const bool everyDay = day == QLatin1String("7");
    for (const QString &entry : periods) {
        const QStringList fields = entry.split(QLatin1Char(';'));
        // An entry without day, start and end cannot be compared, so it never blocks the new
        // period.
        if (fields.size() < 3)
            continue;
        // Skips entries for another day; a "7" on either side makes the two comparable.
        if (!everyDay && fields[0] != QLatin1String("7") && fields[0] != day)
            continue;
        // With an existing 09:00 to 10:00, s is 32400 and e is 36000. A new 08:00 to 09:00 has to
        // = 32400, which equals s, so periods that merely touch are refused; 08:00 to 08:59 is
        // accepted.
        const int s = periodTimeSeconds(fields[1]);
        const int e = periodTimeSeconds(fields[2]);
        // Only the two ends count: a period that strictly encloses another
        // does not conflict with it.
        if ((s <= from && from <= e) || (s <= to && to <= e))
            return false;
    }
    return true;
}
