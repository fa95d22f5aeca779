/*
 * Converts between local times and seconds since `Epoch`, writes countdowns and finds days of the
 * week. `Setup` stores how far the server is ahead of the device, and `GetCurrentDateTime` adds
 * that to the clock. The other functions for current times build on it, so before `Setup` they
 * give device time.
 */
#include "core/utils/time_utils.h"

namespace TessarGame::Core::Runtime::Utils::TimeUtils {
namespace {

using std::chrono::days;
using std::chrono::weeks;

struct ServerOffset {
    int seconds = 0;
};

std::chrono::local_days Midnight(DateTime time) {
    return std::chrono::floor<days>(time);
}

DayOfWeek WeekdayOf(DateTime time) {
    return DayOfWeek(Midnight(time));
}

}  // namespace

std::string FormatTime(std::int64_t seconds) {
    if (seconds <= 0) return "0s";
    const auto d = seconds / secondsPerDay;
    const auto h = seconds % secondsPerDay / secondsPerHour;
    const auto m = seconds % secondsPerHour / secondsPerMinute;
    const auto s = seconds % secondsPerMinute;

    std::string text;
    if (d > 0) text += fmt::format("{}d:", d);
    if (h > 0) {
        // Hours after days end the text: 90060 seconds are 1 day, 1 hour and 1 minute, but give
        // "1d:1h".
        if (d > 0) return text + fmt::format("{}h", h);
        text += fmt::format("{}h:", h);
    }
    if (m > 0) {
        if (d > 0 || h > 0) return text + fmt::format("{}m", m);
        text += fmt::format("{}m ", m);
    }
    // Reached with at most one unit written, so 86405 seconds give "1d:5s".
    if (s > 0) text += fmt::format("{}s", s);
    return text;
}

int& deltaSecondsWithServer() {
    return PerRun<ServerOffset>().seconds;
}

void Setup(int currentTimeServer) {
    // Reads the device clock itself, since `GetCurrentDateTime` would count an earlier offset in
    // again. A server at 1000 and a device at 940 give 60.
    deltaSecondsWithServer() = static_cast<int>(currentTimeServer - ConvertToTimeInSecondLong(Clock::LocalNow()));
}

std::uint64_t ConvertToTimeInSecond(DateTime time) {
    // Before `Epoch` the signed value is negative, and the unsigned result wraps to a huge one.
    return ConvertToTimeInSecondLong(time);
}

std::int64_t ConvertToTimeInSecondLong(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time - Epoch).count();
}

DateTime ConvertToDateTime(int seconds) {
    return ConvertToDateTimeLong(seconds);
}

DateTime ConvertToDateTimeLong(std::int64_t seconds) {
    return Epoch + std::chrono::seconds(seconds);
}

int GetCurrentTimeInSecond() {
    return static_cast<int>(ConvertToTimeInSecondLong(GetCurrentDateTime()));
}

std::int64_t GetCurrentTimeInMilisecond() {
    return (GetCurrentDateTime() - Epoch).count();
}

DateTime GetCurrentDateTime() {
    return Clock::LocalNow() + std::chrono::seconds(deltaSecondsWithServer());
}

std::uint64_t GetTodayMidnightTimeInSecond() {
    return GetMidnightTimeOfDate(GetCurrentDateTime());
}

std::uint64_t GetMidnightTimeOfDate(DateTime date) {
    // Midnight is that of the local day, since `DateTime` is local time.
    return ConvertToTimeInSecond(Midnight(date));
}

std::string GetDateTimeFormat() {
    return fmt::format("{} {}", dateFormat, timeFormat);
}

std::string_view GetDayOfWeekName(int day) {
    constexpr std::string_view names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < std::ssize(names) ? names[day] : "";
}

DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek) {
    const DateTime tomorrow = from + days(1);
    // Subtracting weekdays gives 0 to 6 days. Counting from tomorrow makes the same weekday a full
    // week away: from a Monday, asking for Monday gives 1 + 6 days.
    return tomorrow + (dayOfWeek - WeekdayOf(tomorrow));
}

DateTime GetThisWeekDay(DateTime date, DayOfWeek dayOfWeek) {
    // Sunday is 0 in the first encoding and 7 in the second. From a Wednesday, Friday is 5 - 3 = 2
    // days on, and Sunday is 0 - 3, so 3 days back.
    return date + days(dayOfWeek.c_encoding()) - days(WeekdayOf(date).iso_encoding());
}

DateTime GetNextWeekDay(DateTime date, DayOfWeek dayOfWeek) {
    // Asked for Sunday on a Wednesday, this gives -3 + 7 = 4 days on, the Sunday that ends the
    // current week.
    return GetThisWeekDay(date, dayOfWeek) + weeks(1);
}

DateTime GetPreviousWeekDay(DateTime date, DayOfWeek dayOfWeek) {
    return GetThisWeekDay(date, dayOfWeek) - weeks(1);
}

DateTime StartOfWeek(DateTime time, DayOfWeek startOfWeek) {
    // The difference is 0 to 6 days, so it never goes forward: with weeks from Monday, a Wednesday
    // goes back 2 days and a Monday stays.
    return Midnight(time) - (WeekdayOf(time) - startOfWeek);
}

}  // namespace TessarGame::Core::Runtime::Utils::TimeUtils
