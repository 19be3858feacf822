// What a camera's system page changes on the device: the recoveries put
// every answer document back, a clock set keeps its zone for the clock's
// answer, and an account-list set decides who may log in.
#include "deviceconfig.h"

#include <QDomDocument>
#include <QDomElement>

namespace devsim {

namespace {
constexpr int kFullRecovery = 1002;
constexpr int kHardwareDefaults = 1100;
constexpr int kSetClockZone = 1005;
constexpr int kClockConfig = 202;
constexpr int kAccountList = 203;
} // namespace

bool DeviceConfig::applySystemControl(int code, const QByteArray &text)
{
    if (code == kFullRecovery || code == kHardwareDefaults) {
        restoreDefaults();
        return true;
    }
    if (code != kSetClockZone)
        return false;
    QDomDocument request;
    QDomDocument clock;
    if (request.setContent(QString::fromUtf8(text)) && clock.setContent(QString::fromLatin1(m_docs.value(kClockConfig)))) {
        const QString zone = request.documentElement().attribute(QStringLiteral("TimeZone"));
        if (!zone.isEmpty()) {
            clock.documentElement().setAttribute(QStringLiteral("TimeZone"), zone);
            m_docs.insert(kClockConfig, clock.toString(-1).toLatin1());
        }
    }
    return true;
}

QList<Account> DeviceConfig::loginAccounts(const QList<Account> &configured) const
{
    if (m_docs.value(kAccountList) == m_defaults.value(kAccountList))
        return configured;
    QList<Account> accounts;
    QDomDocument doc;
    if (!doc.setContent(QString::fromUtf8(m_docs.value(kAccountList))))
        return accounts;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("Account")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Account"))) {
        if (e.attribute(QStringLiteral("Status")) == QLatin1String("Enable"))
            accounts.append({e.attribute(QStringLiteral("Username")), e.attribute(QStringLiteral("Password"))});
    }
    return accounts;
}

} // namespace devsim
