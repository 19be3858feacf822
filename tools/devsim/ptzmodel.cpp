/*
 * Simulates the PTZ side of a device: command texts go in, state changes and reply texts come out.
 * PtzSpec::fromJson reads the scenario's state over the defaults, and PtzDevice copies its spec
 * into a PtzModel when a channel is first used. PtzDevice::answer strips the channel prefix, lets
 * the model act and then swaps in a scripted reply if one is set, so replacing or withholding a
 * reply does not stop the state change. setSpec has to come before a channel's first use, because
 * an existing model is not refreshed. parseRoute and routeLine are the two directions of one route
 * format, shared by scenarios and replies.
 */
#include "ptzmodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>

namespace devsim {

// Position matters: entry i names orbitLimits[i], both when a scenario is read and when
// GetOrbitList is answered. The spelling belongs to both formats, so changing "tarck_time_step"
// here makes scenarios that use that key fail as unknown.
const char *const PtzSpec::kOrbitLimitNames[8] = {"time_min", "time_max", "track_time_min", "track_time_max",
                                                  "tarck_time_step", "preset_max", "normal_line_max",
                                                  "track_line_max"};
// Entry i names locate[i]. SetLocateCfg writes indexes 0 and 4 directly, so a new order here must
// be carried over there.
const char *const PtzSpec::kLocateNames[5] = {"status", "time_min", "time_max", "time_step", "time_now"};

namespace {

// Returns the trimmed text between the first opening tag of that name and the closing tag after
// it, or a null array if either is missing. An opening tag with attributes does not match;
// attribute() reads those.
QByteArray element(const QByteArray &text, const char *name)
{
    const QByteArray open = QByteArray("<") + name + '>';
    const int start = text.indexOf(open);
    if (start < 0)
        return QByteArray();
    const int end = text.indexOf(QByteArray("</") + name + '>', start);
    return end < 0 ? QByteArray() : text.mid(start + open.size(), end - start - open.size()).trimmed();
}

// A missing, empty or non-numeric element reads as 0, and the commands below must cope with that
// value.
int number(const QByteArray &text, const char *name)
{
    return element(text, name).toInt();
}

QByteArray attribute(const QByteArray &text, const char *name)
{
    // The word boundary keeps a name from matching the tail of a longer one: "status" is not found
    // in "laststatus". A missing attribute yields an empty array, which toInt turns into 0.
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return re.match(QString::fromLatin1(text)).captured(1).toLatin1();
}

QString unescape(const QByteArray &text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand has to come last. Restored first, an escaped "&amp;lt;" would become "&lt;"
    // and then be decoded a second time into a bracket.
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

QByteArray lineAttributes(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i)
        out += " line_" + QByteArray::number(i) + "=\"" + lines[i] + '"';
    return out;
}

QList<QByteArray> routeLines(const QList<PtzRoute> &routes)
{
    QList<QByteArray> lines;
    for (const PtzRoute &route : routes) {
        // A route emptied by ClearOrbit stays in the state but is left out here, so line_N
        // numbering has no gaps and no bare id is sent.
        if (!route.points.isEmpty())
            lines << PtzSpec::routeLine(route);
    }
    return lines;
}

// Returns a reference so that AddOrbit and ClearOrbit edit the state itself. Any type but 2,
// including the 0 of a missing element, means the normal routes.
QList<PtzRoute> &routesOf(PtzSpec &s, int type)
{
    return type == 2 ? s.trackRoutes : s.normalRoutes;
}

// Also the reply to a command word the model does not know.
const QByteArray kDone = "<RESPONSE_PARAM Result=\"0\" />";

// ---- scenario reading ----

bool fail(QString *error, const QString &where, const QString &message)
{
    *error = where + QStringLiteral(": ptz: ") + message;
    // The constant result lets a reader report and give up in one return statement.
    return false;
}

// An absent key leaves *out alone, which is how defaults survive; a JSON null is not absent and
// fails. 5.0 passes and 5.5 does not, and both limits of the range are allowed.
bool readInt(const QJsonObject &o, const char *key, int *out, const QString &where, QString *error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    const double d = v.toDouble(-1e300);
    if (!v.isDouble() || d != double(qint64(d)) || d < -100000 || d > 100000)
        return fail(error, where, QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
    *out = int(d);
    return true;
}

// *present separates an absent key, which keeps the old list, from an empty list, which clears it.
// *out may be half filled on failure, so callers pass a scratch copy.
bool readTexts(const QJsonObject &o, const char *key, QStringList *out, bool *present, const QString &where,
               QString *error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    *present = !v.isUndefined();
    if (!*present)
        return true;
    if (!v.isArray())
        return fail(error, where, QStringLiteral("\"%1\" must be a list of texts").arg(QLatin1String(key)));
    out->clear();
    for (const QJsonValue &item : v.toArray()) {
        if (!item.isString())
            return fail(error, where, QStringLiteral("\"%1\" must be a list of texts").arg(QLatin1String(key)));
        out->append(item.toString());
    }
    return true;
}

bool readNamedInts(const QJsonObject &o, const char *key, const char *const *names, int count, int *values,
                   const QString &where, QString *error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isObject())
        return fail(error, where, QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
    const QJsonObject inner = v.toObject();
    for (auto it = inner.begin(); it != inner.end(); ++it) {
        // The position of the matching name is the index into values, so names and values must
        // share order and length.
        const auto known = std::find_if(names, names + count, [&](const char *n) { return it.key() == QLatin1String(n); });
        if (known == names + count)
            return fail(error, where, QStringLiteral("unknown key \"%1\" in \"%2\"").arg(it.key(), QLatin1String(key)));
        if (!readInt(inner, *known, &values[known - names], where, error))
            return false;
    }
    return true;
}

bool readRoutes(const QJsonObject &o, const char *key, QList<PtzRoute> *out, const QString &where, QString *error)
{
    QStringList lines;
    bool present = false;
    if (!readTexts(o, key, &lines, &present, where, error))
        return false;
    if (!present)
        return true;
    out->clear();
    for (const QString &line : qAsConst(lines)) {
        PtzRoute route;
        if (!PtzSpec::parseRoute(line.toLatin1(), &route))
            return fail(error, where, QStringLiteral("route \"%1\" is not id[preset:time],...").arg(line));
        out->append(route);
    }
    return true;
}

} // namespace

// ---- PtzSpec ----

bool PtzSpec::parseRoute(const QByteArray &line, PtzRoute *out)
{
    // The whole line is checked first, so the looser point pattern below can simply collect
    // matches. "1[1:10],[2:15]" gives id 1 and the points 1:10 and 2:15; an id without points is
    // refused. *out is untouched on failure.
    static const QRegularExpression form(QStringLiteral("^(\\d+)(\\[\\d+:\\d+\\](,\\[\\d+:\\d+\\])*)$"));
    const QRegularExpressionMatch m = form.match(QString::fromLatin1(line));
    if (!m.hasMatch())
        return false;
    out->id = m.captured(1).toInt();
    out->points.clear();
    static const QRegularExpression point(QStringLiteral("\\[(\\d+):(\\d+)\\]"));
    auto it = point.globalMatch(m.captured(2));
    while (it.hasNext()) {
        const QRegularExpressionMatch p = it.next();
        out->points.append({p.captured(1).toInt(), p.captured(2).toInt()});
    }
    return true;
}

QByteArray PtzSpec::routeLine(const PtzRoute &route)
{
    QByteArray line = QByteArray::number(route.id);
    for (int i = 0; i < route.points.size(); ++i) {
        line += (i ? ",[" : "[") + QByteArray::number(route.points[i].preset) + ':'
            + QByteArray::number(route.points[i].seconds) + ']';
    }
    return line;
}

bool PtzSpec::fromJson(const QJsonValue &value, const QString &where, PtzSpec *out, QString *error)
{
    if (value.isUndefined())
        return true;
    if (!value.isObject())
        return fail(error, where, QStringLiteral("must be an object"));
    const QJsonObject o = value.toObject();
    static const QStringList known = {"presets", "guard", "loci", "locusMax", "orbitLimits",
                                      "normalRoutes", "trackRoutes", "locate"};
    for (const QString &key : o.keys()) {
        if (!known.contains(key))
            return fail(error, where, QStringLiteral("unknown key \"%1\"").arg(key));
    }
    // Changes go to a copy that replaces *out only after every key was read, so a failing scenario
    // leaves the caller's spec as it was.
    PtzSpec s = *out;
    bool present = false;
    QStringList loci;
    if (!readTexts(o, "presets", &s.presets, &present, where, error) || !readInt(o, "guard", &s.guard, where, error)
        || !readTexts(o, "loci", &loci, &present, where, error))
        return false;
    // "loci" is read last in the chain above, so present now speaks for it and no longer for
    // "presets".
    if (present) {
        s.loci.clear();
        for (const QString &text : qAsConst(loci)) {
            const QStringList f = text.split(QLatin1Char(','));
            bool ok[3] = {false, false, false};
            PtzLocus locus;
            if (f.size() == 3) {
                locus = {f[0].toInt(&ok[0]), f[1].toInt(&ok[1]), f[2].toInt(&ok[2])};
            }
            // With a field count other than 3 the flags keep their initial false, so one test
            // covers both wrong counts and bad numbers.
            if (!ok[0] || !ok[1] || !ok[2])
                return fail(error, where, QStringLiteral("locus \"%1\" is not id,flags,type").arg(text));
            s.loci.append(locus);
        }
        s.locusMax = s.loci.size();
    }
    // "locusMax" has to be read after the loci so that an explicit value overrides the count:
    // three loci give 3, and adding "locusMax": 5 gives 5.
    if (!readInt(o, "locusMax", &s.locusMax, where, error)
        || !readNamedInts(o, "orbitLimits", kOrbitLimitNames, 8, s.orbitLimits, where, error)
        || !readRoutes(o, "normalRoutes", &s.normalRoutes, where, error)
        || !readRoutes(o, "trackRoutes", &s.trackRoutes, where, error)
        || !readNamedInts(o, "locate", kLocateNames, 5, s.locate, where, error))
        return false;
    *out = s;
    return true;
}

// ---- PtzModel ----

QByteArray PtzModel::answer(const QByteArray &command)
{
    PtzSpec &s = state;
    const QByteArray cmd = ptzCommandWord(command);
    if (cmd == "GetPresetList") {
        // The count comes first and a caret ends each field, so the default presets are sent as
        // "3^1^2^5^" and an empty list as "0^".
        QByteArray list = QByteArray::number(s.presets.size()) + '^';
        for (const QString &name : qAsConst(s.presets))
            list += name.toUtf8() + '^';
        return "<xml>\n" + list + "\n</xml>";
    }
    if (cmd == "GetLocusList") {
        QList<QByteArray> lines;
        for (const PtzLocus &l : qAsConst(s.loci))
            lines << QByteArray::number(l.id) + ',' + QByteArray::number(l.flags) + ',' + QByteArray::number(l.type);
        return "<GetLocusList line_max=\"" + QByteArray::number(s.locusMax) + "\"/>\n<line_data"
            + lineAttributes(lines) + "/>\n";
    }
    if (cmd == "GetOrbitList") {
        QByteArray limits;
        for (int i = 0; i < 8; ++i)
            limits += ' ' + QByteArray(PtzSpec::kOrbitLimitNames[i]) + "=\"" + QByteArray::number(s.orbitLimits[i]) + '"';
        return "<GetOrbitList" + limits + "/>\n<normal_line_data" + lineAttributes(routeLines(s.normalRoutes))
            + "/>\n<track_line_data" + lineAttributes(routeLines(s.trackRoutes)) + "/>\n";
    }
    if (cmd == "GetLocateCfg") {
        QByteArray cfg;
        for (int i = 0; i < 5; ++i)
            cfg += ' ' + QByteArray(PtzSpec::kLocateNames[i]) + "=\"" + QByteArray::number(s.locate[i]) + '"';
        return "<GetLocateCfg" + cfg + "/>";
    }
    if (cmd == "GetWatchGuard")
        return "<xml>\n<guard>" + QByteArray::number(s.guard) + "</guard>\n</xml>";

    if (cmd == "setpreset") {
        const QString name = unescape(element(command, "preset"));
        // Empty names and names already in the list are ignored, so repeating the command does not
        // add a second entry.
        if (!name.isEmpty() && !s.presets.contains(name))
            s.presets.append(name);
    } else if (cmd == "clearpreset") {
        s.presets.removeAll(unescape(element(command, "preset")));
    } else if (cmd == "SetWatchGuard") {
        s.guard = unescape(element(command, "guard")).toInt();
    } else if (cmd == "DeleteWatchGuard") {
        s.guard = 0;
    } else if (cmd == "SetLocus") {
        const int id = number(command, "locus_id");
        // An id that matches no locus changes nothing; loci are not created here.
        for (PtzLocus &l : s.loci) {
            if (l.id == id)
                l.type = number(command, "locus_type");
        }
    } else if (cmd == "AddOrbit") {
        QList<PtzRoute> &routes = routesOf(s, number(command, "orbit_type"));
        const int id = number(command, "orbit_id");
        auto it = std::find_if(routes.begin(), routes.end(), [id](const PtzRoute &r) { return r.id == id; });
        if (it == routes.end()) {
            // A new route goes before the first larger id, so a list in ascending order stays so:
            // with routes 1 and 3, id 2 lands between them, and id 4 goes to the end.
            it = std::find_if(routes.begin(), routes.end(), [id](const PtzRoute &r) { return r.id > id; });
            it = routes.insert(it, PtzRoute{id, {}});
        }
        it->points.append({number(command, "preset_id"), number(command, "time")});
    } else if (cmd == "ClearOrbit") {
        QList<PtzRoute> &routes = routesOf(s, number(command, "orbit_type"));
        const int id = number(command, "orbit_id");
        // preset_index counts from 1. A missing one reads as 0 and becomes -1, which the range
        // check below drops.
        const int index = number(command, "preset_index") - 1;
        for (PtzRoute &r : routes) {
            if (r.id == id && index >= 0 && index < r.points.size())
                r.points.removeAt(index);
        }
    } else if (cmd == "SetLocateCfg") {
        s.locate[0] = attribute(command, "status").toInt();
        s.locate[4] = attribute(command, "time_now").toInt();
    }
    return kDone;
}

// ---- PtzDevice ----

PtzModel &PtzDevice::model(int channel)
{
    // Channels diverge from the shared starting state as soon as they receive commands, because
    // each model holds its own copy.
    auto it = m_models.find(channel);
    if (it == m_models.end())
        it = m_models.insert(channel, PtzModel(m_spec));
    return it.value();
}

QByteArray PtzDevice::answer(const QByteArray &text)
{
    QByteArray command = text;
    const int channel = takeChannelPrefix(&command);
    QByteArray reply = model(channel).answer(command);
    // Replacements are kept per command word, not per channel, so whichever channel sends the word
    // next uses one up.
    const auto it = m_replies.find(ptzCommandWord(command));
    if (it != m_replies.end()) {
        reply = it->text;
        // A count of 2 drops to 1 and the entry stays; 1 drops to 0 and it is removed. A negative
        // count is never reduced. The text was copied above, before erase ends the iterator.
        if (it->times > 0 && --it->times == 0)
            m_replies.erase(it);
    }
    return reply;
}

// A count of 0 restores the model's own reply. Any other count overwrites an earlier replacement
// for the same word, including what was left of its count.
void PtzDevice::setReply(const QByteArray &command, const QByteArray &reply, int times)
{
    if (times == 0)
        m_replies.remove(command);
    else
        m_replies.insert(command, Reply{reply, times});
}

QByteArray ptzCommandWord(const QByteArray &text)
{
    const QByteArray cmd = element(text, "cmd");
    if (!cmd.isEmpty())
        return cmd;
    // Reached when there is no cmd element or it is empty. If this pattern fails too, the word is
    // empty and the model answers with the plain result.
    static const QRegularExpression first(QStringLiteral("<xml>\\s*<([A-Za-z_]+)"));
    return first.match(QString::fromLatin1(text)).captured(1).toLatin1();
}

// The prefix must open the text and its closing tag must be followed by a newline; otherwise the
// text stays whole and the channel is 0. An n of 0 gives channel 1, and negative numbers end at 0.
int takeChannelPrefix(QByteArray *command)
{
    static const QByteArray open = "<channelid>";
    static const QByteArray close = "</channelid>\n";
    if (!command->startsWith(open))
        return 0;
    const int end = command->indexOf(close);
    if (end < 0)
        return 0;
    const int channel = command->mid(open.size(), end - open.size()).toInt() + 1;
    command->remove(0, end + close.size());
    return qMax(0, channel);
}

} // namespace devsim
