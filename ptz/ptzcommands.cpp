/*
 * Each builder picks a fixed pattern, fills in its words and numbers and returns the finished
 * text; nothing is sent from here. The patterns with fields go through format(), while the stop
 * commands, which have none, and the zoom texts are constants. Queries, name commands and number
 * commands share three small helpers, so their layouts stay alike. An enum value or index outside
 * its table gives an empty or null result instead of a read past the array. No state is kept
 * between calls.
 */
#include "ptzcommands.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace PtzCommands {

namespace {

// printf into a zeroed 256-byte buffer, as every sender does.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
QByteArray format(const char *pattern, ...)
{
    // vsnprintf stops after 255 characters and still writes the ending zero, so a long name cannot
    // run past the buffer.
    char buffer[256];
    std::memset(buffer, 0, sizeof buffer);
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    // The constructor copies up to the first zero byte, so the result outlives the local buffer.
    return QByteArray(buffer);
}

// Indexed directly by the Direction enum, so both must keep the same order: RightDown is 7 and
// gives "right_down".
const char *const kDirectionWords[] = {"up", "down", "left", "right", "left_up", "left_down", "right_up", "right_down"};

// The position is the advanced index that callers pass in, so a word must not be moved: 0 is
// "BLCOff", 22 is "Menu" and 39 is "WDROff". With fewer than kAdvancedCount words the last entries
// would be null.
const char *const kAdvancedWords[kAdvancedCount] = {
    "BLCOff", "BLCOn", "MirrorOff", "MirrorOn", "FreezeOff", "FreezeOn", "StepsZOff", "StepsZOn",
    "ScreenOff", "ScreenOn", "Min.SenOff", "Min.SenOn", "ILLOff", "ILLOn", "CamReset", "AWBOn",
    "AWBOff", "RWB", "BWB", "MWB", "GWB", "InitSet", "Menu", "Orbit",
    "OrbitStop", "ScanBegin", "ScanEnd", "ScanOn", "ScanOff", "TrackOn", "TrackOff", "PathOn",
    "PathOff", "Wiper1On", "Wiper1Off", "Wiper2On", "Wiper2Off", "BLCAuto", "WDROn", "WDROff"};

// For commands that carry nothing but their word; query("GetOrbitList") puts the cmd element on a
// line of its own between the xml tags.
QByteArray query(const char *command)
{
    return format("<xml>\n<cmd>%s</cmd>\n</xml>", command);
}

QByteArray presetByName(const char *command, const QByteArray &name)
{
    // The escaped name is a temporary that lives until the whole call ends, so format() can still
    // read its pointer. The name goes in as an argument and not as part of the pattern, so a
    // percent sign in it is plain text.
    return format("<xml><cmd>%s</cmd>\n\t\t\t<preset>%s</preset>\n\t\t\t<flag>1</flag></xml>", command,
                  xmlEscape(name).constData());
}

QByteArray presetByNumber(const char *command, int number)
{
    // A number needs no escaping, which is the one difference from the form by name.
    return format("<xml><cmd>%s</cmd>\n\t\t\t<preset>%d</preset>\n\t\t\t<flag>1</flag></xml>", command, number);
}

} // namespace

QByteArray direction(Direction direction, int speed)
{
    // The value indexes the word table below, so one cast from an outside integer has to be
    // stopped here.
    if (direction < Up || direction > RightDown)
        return QByteArray();
    // One speed serves both axes: Left with speed 5 sends panspeed 5 and tiltspeed 5.
    return format("<xml>\r\n\t<cmd>%s</cmd>\r\n\t<panspeed>%d</panspeed>\r\n\t<tiltspeed>%d</tiltspeed>\r\n</xml>\r\n",
                  kDirectionWords[direction], speed, speed);
}

QByteArray autoPan(int speed)
{
    return format("<xml>\r\n\t<cmd>auto</cmd>\r\n\t<panspeed>%d</panspeed>\r\n\t<tiltspeed>%d</tiltspeed>\r\n</xml>\r\n",
                  speed, speed);
}

QByteArray stop()
{
    // There are no fields to fill, so the text is a compile-time constant and skips format().
    return QByteArrayLiteral("<xml><cmd>stop</cmd></xml>");
}

QByteArray zoomButton(bool plus, int deviceKind)
{
    // The four texts differ in their whitespace as well as in their word, so they cannot be merged
    // into one pattern.
    static const char kTele7[] = "<xml>\t\t\t\t\t\t\t<cmd>zoomtele</cmd>\t\t\t\t\t\t\t</xml>";
    static const char kWide7[] = "<xml>\t\t\t\t\t\t\t<cmd>zoomwide</cmd>\t\t\t\t\t\t\t</xml>";
    static const char kWideMixed[] = "<xml>\t\t\t\t\t\t\t   \t<cmd>zoomwide</cmd>\t\t\t\t\t\t\t\t</xml>";
    static const char kTele8[] = "<xml>\t\t\t\t\t\t\t\t<cmd>zoomtele</cmd>\t\t\t\t\t\t\t\t</xml>";
    switch (deviceKind) {
    case 0:
    case 2:
    case 3:
    case 4:
        return QByteArray(plus ? kTele7 : kWideMixed);
    // Kind 1 is reversed: plus sends zoomwide and minus sends zoomtele.
    case 1:
        return QByteArray(plus ? kWide7 : kTele8);
    default:
        return QByteArray();
    }
}

QByteArray lens(Lens command)
{
    // The order follows the Lens enum, FocusFar at 0 to IrisClose at 3.
    static const char *const words[] = {"FocusFarAutoOff", "FocusNearAutoOff", "IrisOpenAutoOff", "IrisCloseAutoOff"};
    if (command < FocusFar || command > IrisClose)
        return QByteArray();
    return format("<xml>                            <cmd>%s</cmd>                            </xml>", words[command]);
}

const char *advancedWord(int index)
{
    // The range check lives here alone; advanced() relies on the null to refuse a bad index.
    return index >= 0 && index < kAdvancedCount ? kAdvancedWords[index] : nullptr;
}

QByteArray advanced(int index)
{
    const char *word = advancedWord(index);
    if (!word)
        return QByteArray();
    return format("<xml>                <cmd>%s</cmd>                </xml>", word);
}

QByteArray getPresetList() { return query("GetPresetList"); }
QByteArray getLocusList() { return query("GetLocusList"); }
QByteArray getOrbitList() { return query("GetOrbitList"); }
QByteArray getLocateCfg() { return query("GetLocateCfg"); }

QByteArray setLocateCfg(int status, int timeNow)
{
    return format("\t\t\t<xml>\t\t\t\t<SetLocateCfg\t\t\t\t\tstatus=\"%d\"\t\t\t\t\ttime_now=\"%d\"\t\t\t\t/>\t\t\t</xml>",
                  status, timeNow);
}

QByteArray manualLocate(int status, int leftTopX, int leftTopY, int rightDownX, int rightDownY, int width, int height)
{
    return format("\t\t<xml>\t\t<ManualLocate\n\t\tstatus=\"%d\"\t\tleft_top_x=\"%d\"\t\tleft_top_y=\"%d\"\t\t"
                  "right_down_x=\"%d\"\t\tright_down_y=\"%d\"\t\twidth=\"%d\"\t\theight=\"%d\"\t\t/>\t\t</xml>",
                  status, leftTopX, leftTopY, rightDownX, rightDownY, width, height);
}

QByteArray startLocus(int locusId)
{
    return format("<xml><cmd>StartLocus</cmd>\n\t\t\t<locus_id>%d</locus_id></xml>", locusId);
}

QByteArray stopLocus()
{
    return QByteArrayLiteral("<xml><cmd>StopLocus</cmd></xml>");
}

QByteArray setLocus(int locusId, int locusType)
{
    return format("<xml><cmd>SetLocus</cmd>\n\t\t\t<locus_id>%d</locus_id>\n\t\t\t<locus_type>%d</locus_type>\n\t\t\t</xml>",
                  locusId, locusType);
}

QByteArray recordLocus(int locusId)
{
    return format("<xml><cmd>RecordLocus</cmd>\n\t\t\t<locus_id>%d</locus_id>\n\t\t\t</xml>", locusId);
}

QByteArray stopRecordLocus(int locusId)
{
    return format("<xml><cmd>StopRecordLocus</cmd>\n\t\t\t<locus_id>%d</locus_id>\n\t\t\t</xml>", locusId);
}

QByteArray setPreset(const QByteArray &name, bool overwrite)
{
    // The two forms carry the same elements and the same flag, and differ only in the tabs before
    // preset and flag.
    if (!overwrite)
        return presetByName("setpreset", name);
    return format("<xml><cmd>setpreset</cmd>\n\t\t\t\t\t\t\t\t\t\t\t<preset>%s</preset>\n\t\t\t\t\t\t\t\t\t\t\t"
                  "<flag>1</flag></xml>",
                  xmlEscape(name).constData());
}

QByteArray callPreset(const QByteArray &name) { return presetByName("callpreset", name); }
QByteArray callPreset(int number) { return presetByNumber("callpreset", number); }
QByteArray clearPreset(const QByteArray &name) { return presetByName("clearpreset", name); }
QByteArray clearPreset(int number) { return presetByNumber("clearpreset", number); }

QByteArray callPresetOnEveryDevice(const QByteArray &name)
{
    // The same elements as callPreset() by name, with different whitespace, hence a pattern of its
    // own.
    return format("<xml><cmd>callpreset</cmd>\n\t\t\t\t\t\t\t   \t<preset>%s</preset>\n\t\t\t\t\t\t\t\t<flag>1</flag></xml>",
                  xmlEscape(name).constData());
}

QByteArray getWatchGuard() { return query("GetWatchGuard"); }

QByteArray setWatchGuard(const QByteArray &name)
{
    return format("<xml>\n<cmd>SetWatchGuard</cmd>\n<guard>%s</guard>\n</xml>", xmlEscape(name).constData());
}

QByteArray callWatchGuard() { return query("CallWatchGuard"); }
QByteArray deleteWatchGuard() { return query("DeleteWatchGuard"); }

QByteArray autoOrbit(int orbitId, int orbitType)
{
    return format("<xml><cmd>AutoOrbit</cmd>\n\t\t\t<orbit_id>%d</orbit_id>\n\t\t\t<orbit_type>%d</orbit_type></xml>",
                  orbitId, orbitType);
}

QByteArray stopOrbit()
{
    return QByteArrayLiteral("<xml><cmd>StopOrbit</cmd></xml>");
}

// presetId is the preset's own number, while clearOrbit() takes a position within the route; the
// two are not interchangeable.
QByteArray addOrbit(int orbitId, int orbitType, int presetId, int seconds)
{
    return format("<xml><cmd>AddOrbit</cmd>\n\t\t\t<orbit_id>%d</orbit_id>\n\t\t\t<orbit_type>%d</orbit_type>\n\t\t\t"
                  "<preset_id>%d</preset_id>\n\t\t\t<time>%d</time>\n\t\t\t</xml>",
                  orbitId, orbitType, presetId, seconds);
}

QByteArray clearOrbit(int orbitId, int orbitType, int presetIndex)
{
    return format("<xml><cmd>ClearOrbit</cmd>\n\t\t\t<orbit_id>%d</orbit_id>\n\t\t\t<orbit_type>%d</orbit_type>\n\t\t\t"
                  "<preset_index>%d</preset_index>\n\t\t\t</xml>",
                  orbitId, orbitType, presetIndex);
}

QByteArray xmlEscape(const QByteArray &text)
{
    // The size reserved is only a starting point, as each entity is longer than the character it
    // replaces and the array grows when needed.
    QByteArray out;
    out.reserve(text.size());
    // One pass over the input means that the ampersand of an inserted entity is not escaped again:
    // A&B becomes A&amp;B. The bytes of a multi-byte UTF-8 character are all above 127, so they
    // match no case and pass through whole.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace PtzCommands
