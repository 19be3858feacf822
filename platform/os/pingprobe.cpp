/*
 * Decides whether a host answers by running the ping program once and searching its text for a
 * reply. probe() blocks its caller and uses the other functions in turn: check the host, build the
 * arguments, read the output.
 */
#include "pingprobe.h"

#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>

namespace PingProbe {

bool isValidHost(const QString &host)
{
    if (host.isEmpty() || host.size() > 253 || host.startsWith(QLatin1Char('-')))
        return false;
    // Address literals are tried first, as the pattern below has no colon and would refuse IPv6.
    if (!QHostAddress(host).isNull())
        return true;
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?"
                                                        "(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*\\.?$"));
    return name.match(host).hasMatch();
}

QStringList arguments(const QString &host)
{
    return {QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"), QStringLiteral("2"), host};
}

bool sawReply(const QByteArray &output)
{
    return output.toLower().contains("ttl=");
}

bool probe(const QString &host, int timeoutMs, const QString &program)
{
    if (!isValidHost(host))
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program.isEmpty() ? QStringLiteral("ping") : program, arguments(host), QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return false;
    // Starting and finishing each get the full timeoutMs, so a call can block for about twice
    // that, plus up to a second after the kill.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return sawReply(process.readAll());
}

} // namespace PingProbe
