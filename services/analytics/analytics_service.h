#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/namespaces.h"

namespace TessarGame::Tracking {

/// A name with a text, a whole or a floating value. A member of an enumeration goes as its name.
struct AnalyticsParameter {
    template <class T>
    AnalyticsParameter(std::string_view name, const T& given) : name(name) {
        if constexpr (NamedEnum<T>) {
            value = EnumName(given);
        } else if constexpr (std::integral<T>) {
            value = static_cast<std::int64_t>(given);
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<double>(given);
        } else {
            value = std::string(given);
        }
    }

    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// All that the game asks of an analytics service.
class IAnalyticsService : public Owner {
public:
    /// Answers on the main thread, with whether the service can be used and its own word for its state.
    virtual void CheckDependencies(Callback<bool, std::string> onChecked) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace TessarGame::Tracking
