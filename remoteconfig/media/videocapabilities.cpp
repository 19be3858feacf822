/*
 * Turns the encoder capability text into a fixed table of entries and answers questions about it.
 * Entries are separated by semicolons and their fields by commas, in one of two layouts that the
 * caller picks with useSecondForm() before parse(). The table owns the entries, so a pointer from
 * find() is valid only until the next parse() on that table.
 */
#include "videocapabilities.h"

#include "answerdocument.h"

namespace {

constexpr int kFirstFormFields = 11;
constexpr int kSecondFormFields = 14;
constexpr int kSecondFormMinLength = 14;
constexpr int kMaxNameLength = 63;
// A camera's frame-rate range is small; a corrupt one must not build
// millions of list items.
constexpr qint64 kMaxFrameRateItems = 1000;

QString name(const QString &field)
{
    return field.left(kMaxNameLength);
}

int number(const QString &field)
{
    return answerdocument::leadingNumber(field);
}

// Indexes the fields without checking; parse() has already made sure there are at least 11.
std::unique_ptr<VideoCapEntry> firstForm(const QStringList &f)
{
    auto e = std::make_unique<VideoCapEntry>();
    e->resolution = name(f[0]);
    e->encodeFormat = name(f[1]);
    e->stream = number(f[2]);
    e->defaultBitrate = number(f[3]);
    e->minBitrate = number(f[4]);
    e->maxBitrate = number(f[5]);
    e->defaultFrameRate = number(f[6]);
    e->minFrameRate = number(f[7]);
    e->maxFrameRate = number(f[8]);
    e->reserved = number(f[9]);
    e->isDefault = number(f[10]);
    return e;
}

// The leading key shifts the shared fields by one, so stream moves from f[2] to f[3]. Two more
// fields follow at the end, and isV2 marks the layout.
std::unique_ptr<VideoCapEntry> secondForm(const QStringList &f)
{
    auto e = std::make_unique<VideoCapEntry>();
    e->v2Key = number(f[0]);
    e->resolution = name(f[1]);
    e->encodeFormat = name(f[2]);
    e->stream = number(f[3]);
    e->defaultBitrate = number(f[4]);
    e->minBitrate = number(f[5]);
    e->maxBitrate = number(f[6]);
    e->defaultFrameRate = number(f[7]);
    e->minFrameRate = number(f[8]);
    e->maxFrameRate = number(f[9]);
    e->reserved = number(f[10]);
    e->isDefault = number(f[11]);
    e->defaultBitrateControl = name(f[12]);
    e->defaultIFrameInterval = number(f[13]);
    e->isV2 = 1;
    return e;
}

} // namespace

QString VideoCapEntry::rangeHint() const
{
    return QStringLiteral("(%1-%2)kbps").arg(minBitrate).arg(maxBitrate);
}

QStringList VideoCapEntry::frameRates(int cap) const
{
    QStringList rates;
    // The sum is done in 64 bits so that a huge minimum cannot overflow. With 5 to 30 and a cap of
    // 25 the list ends at 25; with 1 to 1000000 it ends at 1000. A cap below the minimum gives an
    // empty list.
    const qint64 last = qMin<qint64>(cap >= 0 ? qMin(maxFrameRate, cap) : maxFrameRate,
                                     qint64(minFrameRate) + kMaxFrameRateItems - 1);
    for (qint64 rate = minFrameRate; rate <= last; ++rate)
        rates << QString::number(rate);
    return rates;
}

namespace videocaps {

bool useSecondForm(bool hasSecondForm, const std::string &secondText)
{
    return hasSecondForm && secondText.size() >= size_t(kSecondFormMinLength);
}

void parse(const std::string &text, bool second, Table *table)
{
    // Emptying every slot first keeps entries of an earlier answer from surviving a shorter list.
    for (auto &slot : *table)
        slot.reset();
    const QStringList entries = QString::fromStdString(text).split(QLatin1Char(';'));
    const int needed = second ? kSecondFormFields : kFirstFormFields;
    for (int k = 0; k < entries.size() && k < kSlots; ++k) {
        // A short entry is skipped without moving later ones up, so the table can have null slots
        // between filled ones.
        const QStringList fields = entries[k].split(QLatin1Char(','));
        if (fields.size() < needed)
            continue;
        (*table)[size_t(k)] = second ? secondForm(fields) : firstForm(fields);
    }
}

const VideoCapEntry *find(const Table &table, const QString &format, const QString &resolution, int stream)
{
    for (const auto &e : table) {
        if (e && e->stream == stream && e->encodeFormat == format && e->resolution == resolution)
            return e.get();
    }
    return nullptr;
}

void parseBitrateRange(const QString &hint, int *minimum, int *maximum)
{
    // "(512-4096)kbps" splits into "(512" and "4096)kbps"; dropping the first character gives 512,
    // and cutting at the bracket gives 4096. The minimum is stored before the second part is
    // examined, so it can change while the maximum keeps its value.
    const QStringList parts = hint.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return;
    bool ok = false;
    const int low = parts[0].mid(1).toInt(&ok);
    if (ok)
        *minimum = low;
    const QStringList tail = parts[1].split(QLatin1Char(')'));
    if (tail.size() != 2)
        return;
    const int high = tail[0].toInt(&ok);
    if (ok)
        *maximum = high;
}

} // namespace videocaps
