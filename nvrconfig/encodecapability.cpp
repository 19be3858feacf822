/*
 * Parses a channel's capability answer into a table of 64 slots and answers the stream page's
 * questions from it. setCapList replaces the table, and the lookups then scan it in slot order,
 * skipping empty slots. The pointers they return belong to the table and end with the next
 * non-empty setCapList. Bit-rate limits are separate state: they change only through setLimits or
 * direct assignment, not when a new list arrives.
 */
#include "encodecapability.h"

#include "nvrpagesupport.h"

bool EncodeCapabilityModel::setCapList(const QString &capList)
{
    if (capList.isEmpty())
        return false;
    // Clears all slots first, so a shorter list leaves no entries of the previous one behind.
    for (auto &entry : encodeCapList)
        entry.reset();
    const QStringList entries = capList.split(QLatin1Char(';'));
    // The slot number is the entry's position in the list, so a skipped entry leaves a gap instead
    // of moving later ones up.
    for (int n = 0; n < entries.size() && n < kSlots; ++n) {
        const QStringList f = entries.at(n).split(QLatin1Char(','));
        if (f.size() < 10)
            continue;
        auto entry = std::make_unique<EncodeCapability>();
        nvrpage::copyField(entry->resolution, sizeof(entry->resolution), f.at(0).toLatin1());
        nvrpage::copyField(entry->encodeFormat, sizeof(entry->encodeFormat), f.at(1).toLatin1());
        int32_t *numbers[] = {&entry->stream, &entry->defBitRate, &entry->minBitRate, &entry->maxBitRate,
                              &entry->defFrameRate, &entry->minFrameRate, &entry->maxFrameRate,
                              &entry->reserved, &entry->isDefault};
        // Ten fields fill the numbers up to reserved and leave isDefault at 0; an eleventh field
        // sets isDefault, and further ones are ignored.
        for (int i = 0; i < 9 && i + 2 < f.size(); ++i)
            *numbers[i] = nvrpage::leadingInt(f.at(i + 2));
        encodeCapList[size_t(n)] = std::move(entry);
    }
    return true;
}

const EncodeCapability *EncodeCapabilityModel::slot(int n) const
{
    return n >= 0 && n < kSlots ? encodeCapList[size_t(n)].get() : nullptr;
}

const EncodeCapability *EncodeCapabilityModel::lookup(int stream, const QString &format,
                                                      const QString &resolution) const
{
    for (const auto &e : encodeCapList) {
        if (e && e->stream == stream && QString::fromLatin1(e->encodeFormat) == format
            && QString::fromLatin1(e->resolution) == resolution)
            return e.get();
    }
    return nullptr;
}

const EncodeCapability *EncodeCapabilityModel::defaultEntry(int stream) const
{
    for (const auto &e : encodeCapList) {
        if (e && e->stream == stream && e->isDefault == 1)
            return e.get();
    }
    return nullptr;
}

const EncodeCapability *EncodeCapabilityModel::lastEntry(int stream) const
{
    const EncodeCapability *last = nullptr;
    for (const auto &e : encodeCapList) {
        if (e && e->stream == stream)
            last = e.get();
    }
    return last;
}

// The linear contains check keeps the order of first appearance, which a set would lose.
QStringList EncodeCapabilityModel::distinct(int stream, bool formats) const
{
    QStringList out;
    for (const auto &e : encodeCapList) {
        if (!e || e->stream != stream)
            continue;
        const QString text = QString::fromLatin1(formats ? e->encodeFormat : e->resolution);
        if (!out.contains(text))
            out.append(text);
    }
    return out;
}

QStringList EncodeCapabilityModel::formats(int stream) const
{
    return distinct(stream, true);
}

QStringList EncodeCapabilityModel::resolutions(int stream) const
{
    return distinct(stream, false);
}

QList<BestParameter> EncodeCapabilityModel::bestParameters(const QString &list)
{
    QList<BestParameter> out;
    if (list.isEmpty())
        return out;
    for (const QString &entry : list.split(QLatin1Char(';'))) {
        const QStringList f = entry.split(QLatin1Char(','));
        // An exact count, unlike the capability list, where extra fields are accepted.
        if (f.size() != 7)
            continue;
        const int stream = nvrpage::leadingInt(f.at(0));
        if (stream != 0 && stream != 1)
            continue;
        out.append({stream, f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6)});
    }
    return out;
}

int EncodeCapabilityModel::channelOfText(const QString &text)
{
    // For id="3"; the last = is at index 2, the rest is "3"; and removing quotes and semicolon
    // gives 3.
    const int eq = text.lastIndexOf(QLatin1Char('='));
    if (eq <= 0)
        return -1;
    QString value = text.mid(eq + 1);
    value.remove(QLatin1Char('"'));
    value.remove(QLatin1Char(';'));
    bool ok = false;
    const int channel = value.trimmed().toInt(&ok);
    return ok ? channel : -1;
}

QStringList EncodeCapabilityModel::frameRates(const EncodeCapability &entry)
{
    QStringList out;
    // A device's range is small; a corrupt one must not build millions of items.
    const qint64 last = qMin<qint64>(entry.maxFrameRate, qint64(entry.minFrameRate) + 1000);
    // 64-bit arithmetic keeps min + 1000 and the counter from overflowing. A range of 1 to 25
    // gives 25 texts; a huge one stops at 1001.
    for (qint64 r = entry.minFrameRate; r <= last; ++r)
        out.append(QString::number(r));
    return out;
}

// Any stream other than 0 sets the sub limits, matching the choice in bitRateAllowed.
void EncodeCapabilityModel::setLimits(int stream, const EncodeCapability &entry)
{
    (stream == 0 ? mainBitRateMin : subBitRateMin) = entry.minBitRate;
    (stream == 0 ? mainBitRateMax : subBitRateMax) = entry.maxBitRate;
}

// Both ends are inclusive. Until limits are set they are 0, so only a bit rate of 0 passes.
bool EncodeCapabilityModel::bitRateAllowed(int stream, int bitRate) const
{
    return stream == 0 ? bitRate >= mainBitRateMin && bitRate <= mainBitRateMax
                       : bitRate >= subBitRateMin && bitRate <= subBitRateMax;
}
