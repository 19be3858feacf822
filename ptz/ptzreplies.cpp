/*
 * Turns the camera's text replies into the panel's PTZ lists. PtzReplyParser::parse tells the kind
 * of reply by the tag names in the text and passes it to one parser: three read XML into PtzLists,
 * and text with none of those tags is read as a preset list separated by carets. The XML parsers
 * empty their part of the lists first, so an unreadable reply leaves it empty, while a failed
 * preset reply leaves the old presets alone. The outcome carries the kind, the result code and the
 * guard number.
 */
#include "ptzreplies.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>

#include <cstring>

namespace {

// Decimal value of an attribute; 0 when it is missing or not a number.
int32_t attributeInt(const QDomElement &element, const char *name)
{
    bool ok = false;
    const int value = element.attribute(QLatin1String(name)).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Spaces around the number are ignored, so " 12 " gives 12; empty, non-numeric or overflowing text
// gives 0.
int32_t numberOf(const QByteArray &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// XML allows a single root element, but these replies place the header and the line data side by
// side, so a temporary root is put around them.
bool parseWrapped(const char *text, QDomDocument &doc)
{
    const QByteArray wrapped = QByteArrayLiteral("<tmp>\r\n") + text + QByteArrayLiteral("</tmp>\r\n\n");
    return doc.setContent(wrapped);
}

// The attributes line_0, line_1, ... of an element, up to `count`, until
// the first missing or empty one.
QList<QByteArray> lineAttributes(const QDomElement &element, int count)
{
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i) {
        const QString value = element.attribute(QStringLiteral("line_%1").arg(i));
        if (value.isEmpty())
            break;
        lines.append(value.toUtf8());
    }
    return lines;
}

// The reset comes first, so a failed parse leaves zeros and not the previous values.
// locateRootMatched tells the caller whether the values were really read.
void parseLocateCfg(const char *text, PtzLists &lists, PtzReplyParser::Outcome &outcome)
{
    lists.locateCfg = PTZ_LOCATE_CFG{};
    QDomDocument doc;
    if (!doc.setContent(QByteArray(text)))
        return;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("GetLocateCfg"))
        return;
    lists.locateCfg.status = attributeInt(root, "status");
    lists.locateCfg.time_min = attributeInt(root, "time_min");
    lists.locateCfg.time_max = attributeInt(root, "time_max");
    lists.locateCfg.time_step = attributeInt(root, "time_step");
    lists.locateCfg.time_now = attributeInt(root, "time_now");
    outcome.locateRootMatched = true;
}

void parseLocusList(const char *text, PtzLists &lists)
{
    lists.locusCount = 0;
    lists.locusLines.clear();
    QDomDocument doc;
    if (!parseWrapped(text, doc))
        return;
    // GetLocusList must come before line_data in the reply: its line_max bounds how many lines are
    // read, and while it is 0 none are.
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("GetLocusList")) {
            lists.locusCount = attributeInt(child, "line_max");
        } else if (child.tagName() == QLatin1String("line_data")) {
            for (const QByteArray &line : lineAttributes(child, lists.locusCount)) {
                const QList<QByteArray> fields = line.split(',');
                // A line needs exactly three fields: "1,2,1" is stored and "1,2" is skipped, with
                // the lines after it still read.
                if (fields.size() != 3)
                    continue;
                lists.locusLines.append({numberOf(fields[0]), numberOf(fields[1]), numberOf(fields[2])});
            }
        }
    }
}

void parseOrbitList(const char *text, PtzLists &lists)
{
    lists.orbitLimits = PTZ_ORBIT_LIMITS{};
    lists.normalPoints.clear();
    lists.trackPoints.clear();
    QDomDocument doc;
    if (!parseWrapped(text, doc))
        return;
    PTZ_ORBIT_LIMITS &limits = lists.orbitLimits;
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        // As with the locus list, the limits must come before the line data, because the two line
        // maxima bound the reading below.
        if (tag == QLatin1String("GetOrbitList")) {
            limits.time_min = attributeInt(child, "time_min");
            limits.time_max = attributeInt(child, "time_max");
            limits.track_time_min = attributeInt(child, "track_time_min");
            limits.track_time_max = attributeInt(child, "track_time_max");
            // Attribute names must match the reply letter for letter, this spelling included; a
            // name that is not found gives 0.
            limits.tarck_time_step = attributeInt(child, "tarck_time_step");
            limits.preset_max = attributeInt(child, "preset_max");
            limits.normal_line_max = attributeInt(child, "normal_line_max");
            limits.track_line_max = attributeInt(child, "track_line_max");
        } else if (tag == QLatin1String("normal_line_data")) {
            for (const QByteArray &line : lineAttributes(child, limits.normal_line_max))
                PtzReplyParser::parseCruiseLine(line, lists.normalPoints);
        } else if (tag == QLatin1String("track_line_data")) {
            for (const QByteArray &line : lineAttributes(child, limits.track_line_max))
                PtzReplyParser::parseCruiseLine(line, lists.trackPoints);
        }
    }
}

// Returns 0 on success, -3 without any line feed and -2 without a caret. The guard is read before
// these checks, so it can be reported even when the list fails.
int parsePresetList(const QByteArray &text, VEC_PTZPRESET &presets, PtzReplyParser::Outcome &outcome)
{
    const int guardAt = text.indexOf("<guard>");
    if (guardAt >= 0) {
        const int start = guardAt + int(std::strlen("<guard>"));
        const int end = text.indexOf("</guard>", start);
        outcome.hasGuard = true;
        // Without a closing tag the whole rest of the text is tried as the number, which gives 0
        // if anything else follows.
        outcome.guard = numberOf(text.mid(start, end < 0 ? -1 : end - start));
    }
    const int firstLf = text.indexOf('\n');
    if (firstLf < 0)
        return -3;
    const int lastLf = text.lastIndexOf('\n');
    // Drops the first line and what follows the last line feed: "head\n2^A^B^\n" leaves "2^A^B^".
    // With a single line feed, everything after it is kept.
    QByteArray body = lastLf > firstLf ? text.mid(firstLf + 1, lastLf - firstLf - 1) : text.mid(firstLf + 1);
    // Removing the inner line feeds joins a list, or a name, that was split over several lines.
    body.replace('\n', QByteArray());
    int caret = body.indexOf('^');
    if (caret < 0)
        return -2;
    // The old presets go only here, once the text has proved to have a count.
    presets.clear();
    const int count = numberOf(body.left(caret));
    int pos = caret + 1;
    for (int i = 0; i < count; ++i) {
        caret = body.indexOf('^', pos);
        // The count is an upper limit: "3^A^B^" gives two presets and still succeeds. An empty
        // name or one without its closing caret ends the list.
        if (caret < 0 || caret == pos)
            break;
        const QByteArray name = body.mid(pos, caret - pos);
        PTZPRESET preset;
        // A long name is cut to leave the last byte of the field for the terminating zero; the
        // limit counts bytes, not characters.
        std::memcpy(preset.name, name.constData(), size_t(qMin(name.size(), int(sizeof preset.name) - 1)));
        presets.append(preset);
        pos = caret + 1;
    }
    return 0;
}

} // namespace

// Reads a route number and its points: "2[5:10],[6:20]" adds preset 5 for time 10 and preset 6 for
// time 20, both with orbit_id 2. Points are appended, so lines of several routes collect in one
// list. A line without a bracket adds nothing.
void PtzReplyParser::parseCruiseLine(const QByteArray &line, VEC_CRUISE_POINT &out)
{
    const int bracket = line.indexOf('[');
    if (bracket < 0)
        return;
    const int32_t id = numberOf(line.left(bracket));
    for (const QByteArray &part : line.split(',')) {
        const int open = part.indexOf('[');
        const int colon = part.indexOf(':', open + 1);
        const int close = part.indexOf(']', colon + 1);
        PTZ_CRUISE_POINT point;
        point.orbit_id = id;
        if (open >= 0 && colon > open)
            point.preset_id = numberOf(part.mid(open + 1, colon - open - 1));
        if (colon >= 0 && close > colon)
            point.time = numberOf(part.mid(colon + 1, close - colon - 1));
        // A part with a missing piece is still added, with that member left at its default, so
        // positions in the list match the parts of the line.
        out.append(point);
    }
}

// Null text returns the default outcome and touches neither list.
PtzReplyParser::Outcome PtzReplyParser::parse(const char *text, PtzLists &lists, VEC_PTZPRESET &presets)
{
    Outcome outcome;
    if (!text)
        return outcome;
    // For the XML kinds the result stays 0 even when the document cannot be read; only the preset
    // parser returns an error code.
    outcome.result = 0;
    if (std::strstr(text, "<GetLocateCfg")) {
        outcome.kind = LocateCfg;
        parseLocateCfg(text, lists, outcome);
    } else if (std::strstr(text, "GetLocusList")) {
        outcome.kind = LocusList;
        parseLocusList(text, lists);
    } else if (std::strstr(text, "<GetOrbitList")) {
        outcome.kind = OrbitList;
        parseOrbitList(text, lists);
    } else {
        outcome.result = parsePresetList(QByteArray(text), presets, outcome);
        // The kind is set only on success, so text that matches no format is not reported as a
        // preset list.
        if (outcome.result == 0)
            outcome.kind = PresetList;
    }
    return outcome;
}
