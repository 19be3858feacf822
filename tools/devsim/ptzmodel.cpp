#include "ptzmodel.h"

#include <QRegularExpression>

namespace devsim {

namespace {

QByteArray element(const QByteArray &text, const char *name)
{
    const QByteArray open = QByteArray("<") + name + '>';
    const int start = text.indexOf(open);
    if (start < 0)
        return QByteArray();
    const int end = text.indexOf(QByteArray("</") + name + '>', start);
    return end < 0 ? QByteArray() : text.mid(start + open.size(), end - start - open.size()).trimmed();
}

QByteArray attribute(const QByteArray &text, const char *name)
{
    const QRegularExpression re(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return re.match(QString::fromLatin1(text)).captured(1).toLatin1();
}

QByteArray lineAttributes(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i)
        out += " line_" + QByteArray::number(i) + "=\"" + lines[i] + '"';
    return out;
}

const QByteArray kDone = "<RESPONSE_PARAM Result=\"0\" />";

} // namespace

PtzModel::PtzModel()
    : presets{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}
    , locusLines{"1,1,2", "2,0,1"}
    , orbitLimits("time_min=\"5\" time_max=\"60\" track_time_min=\"5\" track_time_max=\"30\" tarck_time_step=\"5\" "
                  "preset_max=\"255\" normal_line_max=\"1\" track_line_max=\"1\"")
    , normalLines{"1[1:10],[2:15]"}
    , trackLines{"1[5:20]"}
{
}

QByteArray PtzModel::answer(const QByteArray &command)
{
    const QByteArray cmd = element(command, "cmd");
    if (cmd == "GetPresetList") {
        QByteArray list = QByteArray::number(presets.size()) + '^';
        for (const QString &name : qAsConst(presets))
            list += name.toUtf8() + '^';
        return "<xml>\n" + list + "\n</xml>";
    }
    if (cmd == "GetLocusList")
        return "<GetLocusList line_max=\"" + QByteArray::number(locusMax) + "\"/>\n<line_data"
            + lineAttributes(locusLines) + "/>\n";
    if (cmd == "GetOrbitList")
        return "<GetOrbitList " + orbitLimits + "/>\n<normal_line_data" + lineAttributes(normalLines)
            + "/>\n<track_line_data" + lineAttributes(trackLines) + "/>\n";
    if (cmd == "GetLocateCfg")
        return "<GetLocateCfg status=\"" + QByteArray::number(locateStatus)
            + "\" time_min=\"5\" time_max=\"60\" time_step=\"5\" time_now=\"" + QByteArray::number(locateTime) + "\"/>";
    if (cmd == "GetWatchGuard")
        return "<xml>\n<guard>" + QByteArray::number(guard) + "</guard>\n</xml>";
    if (cmd == "setpreset") {
        const QString name = QString::fromUtf8(element(command, "preset"));
        if (!name.isEmpty() && !presets.contains(name))
            presets.append(name);
    } else if (cmd == "clearpreset") {
        presets.removeAll(QString::fromUtf8(element(command, "preset")));
    } else if (cmd == "SetWatchGuard") {
        guard = element(command, "guard").toInt();
    } else if (cmd == "DeleteWatchGuard") {
        guard = 0;
    } else if (command.contains("<SetLocateCfg")) {
        locateStatus = attribute(command, "status").toInt();
        locateTime = attribute(command, "time_now").toInt();
    }
    return kDone;
}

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
