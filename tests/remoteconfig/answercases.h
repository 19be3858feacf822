// Reads the answer tables of tests/data/remoteconfig (format in its README)
// and takes snapshots of the configuration store for them.
#pragma once

#include "remoteconfigstore.h"
#include "storefields.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace answercases {

// One case of a table as load() fills it. Members without a line in the file keep the defaults
// given here, so a case that has only a document expects result 0 and no values.
struct Case
{
    QString name;
    int result = 0;
    bool unchanged = false;
    QList<QPair<QString, QString>> expect;
    bool null = false;
    QByteArray document;

    // Keeps a null pointer apart from an empty document: constData() of an empty QByteArray points
    // at a terminating zero byte, so only the null flag gives nullptr. The pointer belongs to
    // document and lasts only as long as this Case and its unaltered document do.
    const char *text() const { return null ? nullptr : document.constData(); }
};

struct File
{
    int command = 0;
    // Needed by load() only for a document written as @bomb. It is read from the lines above the
    // first case, so it is known before any document is decoded.
    QByteArray root;
    QList<Case> cases;   // the prime case first
};

inline QByteArray mebibyte()
{
    return QByteArray(1024 * 1024, 'x');
}

// A billion-laughs document under the given root.
inline QByteArray bomb(const QByteArray &root)
{
    QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n<!ENTITY e0 \"laughlaughlaugh\">\n";
    // Each level holds ten references to the level below, so e1 stands for 10 copies of e0 and e9
    // for 10^9. With the 15 bytes of e0, one fully expanded &e9; would take 15 GB, while the
    // document itself stays small.
    for (int i = 1; i <= 9; ++i) {
        doc += "<!ENTITY e" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            doc += "&e" + QByteArray::number(i - 1) + ";";
        doc += "\">\n";
    }
    doc += "]>\n<" + root + " Enable=\"&e9;\" MacAddress=\"&e9;\" Version=\"&e9;\" IPC_Type=\"&e9;\"><x>&e9;</x></"
        + root + ">";
    return doc;
}

// Turns document text from a table into the bytes of the case: first the whole-document word
// @bomb, then the \xNN escapes, then @MiB. Since @MiB is replaced in the decoded bytes, \x40MiB
// becomes a mebibyte too.
inline QByteArray decodeDocument(const QByteArray &raw, const QByteArray &root)
{
    if (raw == "@bomb")
        return bomb(root);
    QByteArray out;
    for (int i = 0; i < raw.size(); ++i) {
        // The bound asks for all four bytes of an escape: in the 4-byte text \x41 at i = 0 it
        // holds, as 3 < 4, while a cut-off \x4 is copied as it stands.
        if (raw.at(i) == '\\' && i + 3 < raw.size() && raw.at(i + 1) == 'x') {
            bool ok = false;
            const int byte = raw.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                // Together with the loop's own ++i this passes the four bytes of the escape: for
                // \x41 at i = 0 the single byte 'A' is added and the scan goes on at 4.
                i += 3;
                continue;
            }
        }
        out += raw.at(i);
    }
    return out.replace("@MiB", mebibyte());
}

// Goes through the table in three states: header lines up to the first "== " line, then the
// settings of a case up to "--", then its document up to the next "== " line. On failure it
// returns false with a message in *error, and file may be partly filled. Cases are appended, so
// pass a fresh File.
inline bool load(const QString &path, File *file, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QList<QByteArray> lines = f.readAll().split('\n');
    Case *current = nullptr;
    bool inDocument = false;
    QList<QByteArray> docLines;
    auto finish = [&] {
        if (!current)
            return;
        // Blank lines between two cases are dropped before the decoding, so a document that has to
        // end in a newline can write it as \x0a.
        while (!docLines.isEmpty() && docLines.last().isEmpty())
            docLines.removeLast();
        const QByteArray raw = docLines.join('\n');
        current->null = raw == "@null";
        current->document = current->null ? QByteArray() : decodeDocument(raw, file->root);
        docLines.clear();
    };
    for (const QByteArray &line : lines) {
        // Tested ahead of everything else, even inside a document. A document line that has to
        // begin with these characters can write the first one as \x3d.
        if (line.startsWith("== ")) {
            // Has to come before the append, which may move the list's elements and leave current
            // pointing at freed memory. The pointer is taken anew right after it.
            finish();
            file->cases.append(Case());
            current = &file->cases.last();
            current->name = QString::fromUtf8(line.mid(3));
            inDocument = false;
        } else if (!current) {
            // Unknown lines above the first case are passed over, while inside a case, ahead of
            // its document, they are an error.
            if (line.startsWith("command: "))
                file->command = line.mid(9).toInt();
            else if (line.startsWith("root: "))
                file->root = line.mid(6);
        } else if (inDocument) {
            docLines.append(line);
        } else if (line == "--") {
            inDocument = true;
        } else if (line.startsWith("result: ")) {
            current->result = line.mid(8).toInt();
        } else if (line == "expect: unchanged") {
            current->unchanged = true;
        } else if (line.startsWith("expect: ")) {
            const QString item = QString::fromUtf8(line.mid(8));
            // Only the first = divides, so a value may contain more of them: "k=a=b" gives the key
            // k and the value a=b.
            const int eq = item.indexOf(QLatin1Char('='));
            QString value = item.mid(eq + 1);
            if (value == QLatin1String("@MiB"))
                value = QString::fromLatin1(mebibyte());
            current->expect.append({item.left(eq), value});
        } else if (!line.isEmpty()) {
            *error = QStringLiteral("%1: stray line \"%2\"").arg(path, QString::fromUtf8(line));
            return false;
        }
    }
    finish();
    if (file->command == 0 || file->cases.isEmpty() || file->cases.first().name != QLatin1String("prime")) {
        *error = QStringLiteral("%1: needs a command and a prime case first").arg(path);
        return false;
    }
    return true;
}

// Every member of the store as text, keyed group.Attribute.
using Snapshot = QMap<QString, QString>;

// One overload for each type of member that is turned into text. A plain char pointer would pick
// the bool overload, since that conversion ranks above building a string, so such text has to be
// wrapped first.
inline QString valueText(const std::string &v) { return QString::fromStdString(v); }
inline QString valueText(const QString &v) { return v; }
inline QString valueText(int v) { return QString::number(v); }
inline QString valueText(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Member type M and length N are deduced from the array. As a table holds members of one type, a
// group with mixed types has to be spread over several tables that are added under the same group
// name.
template <typename M, size_t N>
void addTable(Snapshot *s, const RemoteConfigStore &store, const char *group, const storefields::Field<M> (&t)[N])
{
    // insert() replaces the value of an equal key, so if two tables of a group name the same
    // attribute, the one added later wins.
    for (const storefields::Field<M> &f : t)
        s->insert(QStringLiteral("%1.%2").arg(QLatin1String(group), QLatin1String(f.attribute)),
                  valueText(store.*(f.member)));
}

// Copies the values as text, so a snapshot stays as it is when the store is filled again, and one
// from before an answer can be compared with one from after it. A store member that is in no table
// and not inserted below goes unnoticed in such a comparison.
inline Snapshot snapshot(const RemoteConfigStore &store)
{
    using namespace storefields;
    Snapshot s;
    addTable(&s, store, "lan", kLan);
    addTable(&s, store, "wifi", kWifi);
    addTable(&s, store, "we", kWirelessEncrypt);
    addTable(&s, store, "wep", kWep);
    addTable(&s, store, "wpa", kWpa);
    addTable(&s, store, "pwc", kPingWatch);
    addTable(&s, store, "adsl", kAdsl);
    addTable(&s, store, "ddns", kDdns);
    addTable(&s, store, "upnp", kUpnp);
    addTable(&s, store, "g3", kG3);
    addTable(&s, store, "pptp", kPptp);
    addTable(&s, store, "p2p", kP2pWithPassword);
    addTable(&s, store, "gb", kGb28181);
    addTable(&s, store, "sa", kStreamAccess);
    addTable(&s, store, "pc", kPlatform);
    addTable(&s, store, "wn", kWirelessNetwork);
    addTable(&s, store, "cloud", kCloud);
    addTable(&s, store, "type", kDeviceTypeTexts);
    addTable(&s, store, "vc", kVideoCapture);
    addTable(&s, store, "vc", kVideoCaptureTexts);
    addTable(&s, store, "vc_vf", kVideoFormatText);
    addTable(&s, store, "vc_vf", kVideoFormat);
    addTable(&s, store, "ve_ec1", kVideoEncode1);
    addTable(&s, store, "ve_ec2", kVideoEncode2);
    addTable(&s, store, "ve_aec", kAdvanceEncode);
    addTable(&s, store, "vamc_aec", kAeConfig);
    addTable(&s, store, "vamc_ec", kExposureConfig);
    addTable(&s, store, "vamc_awbc", kAwbConfig);
    addTable(&s, store, "vamc_drcc", kDrcConfig);
    addTable(&s, store, "vamc_drcc", kDrcConfigTimes);
    addTable(&s, store, "vamc_dnc", kDenoiseConfig);
    addTable(&s, store, "vamc_cs", kColorStyle);
    addTable(&s, store, "vamc_ldcc", kLdcConfig);
    addTable(&s, store, "vamc_slc", kStarlightConfig);
    addTable(&s, store, "vamc_dfc", kDefogConfig);
    addTable(&s, store, "vamc_dl", kDoubleLight);
    addTable(&s, store, "mc_ec1", kMediaEncode1);
    addTable(&s, store, "mc_ec2", kMediaEncode2);
    addTable(&s, store, "ve_aec", kMediaAdvanceEncode);
    addTable(&s, store, "jpegc", kJpeg);
    addTable(&s, store, "mask_m", kMaskMain);
    addTable(&s, store, "mask_s", kMaskSub);
    addTable(&s, store, "ov", kOverlay);
    addTable(&s, store, "timeo", kTimeOverlay);
    addTable(&s, store, "timeo", kTimeOverlayFormat);
    addTable(&s, store, "titleo", kTitleOverlay);
    addTable(&s, store, "titleo", kTitleOverlayTitle);
    addTable(&s, store, "acap", kAudioCapture);
    addTable(&s, store, "aenc", kAudioEncode);
    addTable(&s, store, "aplay", kAudioPlay);
    addTable(&s, store, "ac_ia_ac", kAlarmChannel);
    addTable(&s, store, "ac_aa_aoa", kInputOutputAction);
    addTable(&s, store, "ac_aa_ptz", kInputPtzAction);
    addTable(&s, store, "ac_aa_ptz", kInputPresetPosition);
    addTable(&s, store, "ac_aa_ptz", kInputPtzPosition);
    addTable(&s, store, "ac_mda", kMotionDetect);
    addTable(&s, store, "ac_mda_aoa", kMotionOutputAction);
    addTable(&s, store, "ac_mda_ptz", kMotionPtzAction);
    addTable(&s, store, "ac_mda_ptz", kMotionPositionWalk);
    addTable(&s, store, "ac_mda_ptz", kMotionPtzPosition);
    addTable(&s, store, "rc", kRecordCommon);
    addTable(&s, store, "rc_sr", kScheduleRecord);
    addTable(&s, store, "rc_mdr", kMotionDetectRecord);
    addTable(&s, store, "rc_mdc", kMotionDetectCapture);
    addTable(&s, store, "rc_iar", kInputAlarmRecord);
    addTable(&s, store, "rc_iac", kInputAlarmCapture);
    addTable(&s, store, "rc_lr", kLinkdownRecord);
    addTable(&s, store, "rc_lc", kLinkdownCapture);
    addTable(&s, store, "sc_rd", kRegionDetection);
    addTable(&s, store, "sc_cbd", kCrossBoundaryDetection);
    addTable(&s, store, "sc_vr", kVehicleRegion);
    addTable(&s, store, "sc_vcb", kVehicleCrossBoundary);
    addTable(&s, store, "sc_vsapt", kVehiclePushTime);
    addTable(&s, store, "sc_hfd", kHumanFormDetection);
    addTable(&s, store, "hac_ha", kHumanAlarm);
    addTable(&s, store, "hac_la", kLightAlarm);
    addTable(&s, store, "hac_la", kLightAlarmTimes);
    addTable(&s, store, "hac_aa", kAudioAlarm);
    addTable(&s, store, "hac_aa", kAudioAlarmTimes);
    addTable(&s, store, "hac_ta", kTrackAlarm);
    addTable(&s, store, "hac_ta", kTrackAlarmTimes);
    addTable(&s, store, "hac_apt", kAlarmPushTime);
    addTable(&s, store, "hac_apt", kAlarmPushTimeTimes);
    addTable(&s, store, "hac_ia", kIoAlarm);
    addTable(&s, store, "hac_ia", kIoAlarmTimes);
    addTable(&s, store, "hfr", kFaceRecognition);
    addTable(&s, store, "c_hap", kParabola);
    addTable(&s, store, "c_hap", kParabolaTexts);
    addTable(&s, store, "va", kVehicleAnalysis);
    addTable(&s, store, "iot", kIotLightMode);
    addTable(&s, store, "iot", kIotTiming);
    addTable(&s, store, "iot", kIotSensitivity);
    addTable(&s, store, "lightc", kLight);
    addTable(&s, store, "lightc", kLightRange);
    addTable(&s, store, "hardwarec", kHardware);
    addTable(&s, store, "iot", kIotLightDefaults);
    s.insert(QStringLiteral("ac_ia_ac.EnableTimeList"), store.m_EnableTimeList_ac_ia_ac.join(QLatin1Char('|')));
    s.insert(QStringLiteral("ac_mda.EnableTimeList"), store.m_EnableTimeList_ac_mda.join(QLatin1Char('|')));
    s.insert(QStringLiteral("rc_sr.EnableTimeList"), store.m_EnableTimeList_rc_sr.join(QLatin1Char('|')));
    // An empty list and a list with one empty string both join to an empty text; the count tells
    // them apart.
    s.insert(QStringLiteral("rc_sr.EnableTimeList.count"), valueText(int(store.m_EnableTimeList_rc_sr.size())));
    s.insert(QStringLiteral("p2p.PasswdConfirm"), valueText(store.m_PasswdConfirm_p2pc));
    s.insert(QStringLiteral("wn.Present"), valueText(store.m_Present_rp_wn));
    s.insert(QStringLiteral("cloud.Present"), valueText(store.m_Present_rp_cloud));
    s.insert(QStringLiteral("type.IPC_Type"), valueText(store.m_IPC_Type_rp));
    s.insert(QStringLiteral("type.DevMType"), valueText(store.m_DevMType_rp));
    s.insert(QStringLiteral("vcap.CapList"), valueText(store.m_CapList_rp_vcap));
    s.insert(QStringLiteral("vcap.CapListV2"), valueText(store.m_CapListV2_rp_vcap));
    s.insert(QStringLiteral("vcap.Has"), valueText(store.m_HasCapListV2_rp_vcap));
    s.insert(QStringLiteral("acap.CapList"), valueText(store.m_CapList_rp_acap));
    // The cast picks the int overload whatever integer type size() returns. This key sorts before
    // "ap0.", so firstDifference() meets a changed number of entries before the entries
    // themselves.
    s.insert(QStringLiteral("ap.count"), valueText(int(store.m_WifiApList.size())));
    for (int i = 0; i < store.m_WifiApList.size(); ++i) {
        const WifiApEntry &ap = store.m_WifiApList.at(i);
        // The position is part of the key, as in ap0.Ssid and ap1.Ssid, so the same access points
        // in another order count as a difference.
        const QString p = QStringLiteral("ap%1.").arg(i);
        s.insert(p + QLatin1String("Ssid"), valueText(ap.Ssid));
        s.insert(p + QLatin1String("WirelessMode"), valueText(ap.WirelessMode));
        s.insert(p + QLatin1String("AuthMode"), valueText(ap.AuthMode));
        s.insert(p + QLatin1String("EncryptType"), valueText(ap.EncryptType));
        s.insert(p + QLatin1String("Quality"), valueText(ap.Quality));
        s.insert(p + QLatin1String("SignalLevel"), valueText(ap.SignalLevel));
        s.insert(p + QLatin1String("NoiseLevel"), valueText(ap.NoiseLevel));
    }
    return s;
}

// The first key whose value differs (or that only one side has), or empty.
inline QString firstDifference(const Snapshot &a, const Snapshot &b)
{
    // value() returns an empty string for a missing key, so contains() is needed to tell an absent
    // key from one whose value is empty.
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        if (!b.contains(it.key()) || b.value(it.key()) != it.value())
            return it.key();
    }
    // Reached only when every key of a has its equal in b, so a differing value wins over an extra
    // key: a with m=1 and b with a=1 and m=2 give m.
    for (auto it = b.constBegin(); it != b.constEnd(); ++it) {
        if (!a.contains(it.key()))
            return it.key();
    }
    return QString();
}

} // namespace answercases
