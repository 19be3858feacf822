#pragma once

#include "icmpprober.h"

#include <QHash>
#include <QList>

// A prober for tests: answers from a table and records what it was asked.
class FakeIcmpProber : public IcmpProber
{
public:
    explicit FakeIcmpProber(int defaultResult = 1) : m_default(defaultResult) {}

    void setResult(quint32 address, int result) { m_results.insert(address, result); }
    int probe(quint32 address) override
    {
        m_probed.append(address);
        return m_results.value(address, m_default);
    }
    const QList<quint32> &probed() const { return m_probed; }

private:
    int m_default;
    QHash<quint32, int> m_results;
    QList<quint32> m_probed;
};
