// Record searches of LAN devices: the device answers 3001 (a day's minute
// map), 3017 (a day's time slices) or 3016 (a month's record days) through
// the message callback.
#include "dravik.h"

#include "library.h"
#include "loginsession.h"

#include <cstring>

using namespace dravik;

namespace {

constexpr int kDayMinutes = 3001;
constexpr int kMonthDays = 3016;
constexpr int kDaySlices = 3017;

// The day ("yyyyMMdd") or month ("yyyyMM..."): digits only.
bool dateText(const char *p, size_t minDigits)
{
    if (!p)
        return false;
    const size_t n = strnlen(p, 16);
    if (n < minDigits || n > 14)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9')
            return false;
    return true;
}

int32_t query(int64_t login, int32_t channel1, const char *date, int32_t lens, int command)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    if (!dateText(date, command == kMonthDays ? 6 : 8) || channel1 < 0)
        return QX_ERR_INVALID_ARG;
    auto s = login > 0 ? lib->login(login) : nullptr;
    if (!s)
        return QX_ERR_INVALID_HANDLE;
    // The channel travels 1-based (0: the device), the lens in the value.
    return s->request(wire::Op::SystemControl, command, channel1, lens < 0 ? -1 : lens, std::string(date), false);
}

}  // namespace

extern "C" {

int32_t QX_Loc_QueryRecordMonth(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel)
{
    return query(loginHandle, channel1, day, trailingChannel, kDayMinutes);
}

int32_t QX_Loc_QueryDayRecords(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel)
{
    return query(loginHandle, channel1, day, trailingChannel, kDayMinutes);
}

int32_t QX_Loc_QueryDayRecordsSec(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel)
{
    return query(loginHandle, channel1, day, trailingChannel, kDaySlices);
}

int32_t QX_Loc_QueryRecordDay(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel)
{
    return query(loginHandle, channel1, day, trailingChannel, kMonthDays);
}

int32_t QX_Loc_QueryMonthRecordDays(int64_t loginHandle, int32_t channel1, const char *month,
                                    int32_t trailingChannel)
{
    return query(loginHandle, channel1, month, trailingChannel, kMonthDays);
}

}  // extern "C"
