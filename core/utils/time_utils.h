#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/platform/clock.h"

/// Local time as whole seconds since 1 January 2015. "Current" times include the server's offset.
namespace TessarGame::Core::Runtime::Utils::TimeUtils {

using DateTime = Clock::LocalTime;
using DayOfWeek = std::chrono::weekday;

inline constexpr DateTime Epoch = std::chrono::local_days(std::chrono::year(2015) / 1 / 1);
inline constexpr std::string_view dateFormat = "dd/MMM/yyyy";
inline constexpr std::string_view timeFormat = "HH:mm:ss";
inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 3600;
inline constexpr int secondsPerDay = 86400;
inline constexpr int secondPerWeek = 604800;

/// A countdown text of at most two units: "45s", "1m 30s", "1h:30m", "1d:1h". The separator after the first unit stays
/// when nothing follows it.
std::string FormatTime(std::int64_t seconds);

void Setup(int currentTimeServer);

/// Server time minus device time.
int& deltaSecondsWithServer();

std::uint64_t ConvertToTimeInSecond(DateTime time);
std::int64_t ConvertToTimeInSecondLong(DateTime time);
DateTime ConvertToDateTime(int seconds);
DateTime ConvertToDateTimeLong(std::int64_t seconds);

int GetCurrentTimeInSecond();
std::int64_t GetCurrentTimeInMilisecond();
DateTime GetCurrentDateTime();
std::uint64_t GetTodayMidnightTimeInSecond();
std::uint64_t GetMidnightTimeOfDate(DateTime date);
std::string GetDateTimeFormat();

/// Sunday is 0; the empty text outside 0..6.
std::string_view GetDayOfWeekName(int day);

/// Strictly after `from`, at the same time of day.
DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek);

/// Weeks run from Monday to Sunday, but asking for Sunday gives the one before the week.
DateTime GetThisWeekDay(DateTime date, DayOfWeek dayOfWeek);
DateTime GetNextWeekDay(DateTime date, DayOfWeek dayOfWeek);
DateTime GetPreviousWeekDay(DateTime date, DayOfWeek dayOfWeek);

/// The latest midnight, up to `time`, that began such a day.
DateTime StartOfWeek(DateTime time, DayOfWeek startOfWeek);

}  // namespace TessarGame::Core::Runtime::Utils::TimeUtils
