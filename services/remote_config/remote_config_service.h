#pragma once

#include <map>
#include <string>

#include "core/namespaces.h"
#include "engine/platform/clock.h"

namespace TessarGame::RemoteConfig {

NAMED_ENUM(LastFetchStatus, int, Success, Throttled, Error, Pending);

struct FetchReport {
    enum class Request { Completed, Canceled, Faulted };

    Request request = Request::Completed;
    LastFetchStatus status = LastFetchStatus::Success;
    Clock::UtcTime fetchTime;
    Clock::UtcTime throttledEndTime;
};

/// All that the game asks of a remote-configuration service. It answers on the main thread.
class IRemoteConfigService : public Owner {
public:
    virtual void SetDefaults(std::map<std::string, std::string> defaults, Callback<> onTaken) = 0;
    virtual void Fetch(std::chrono::seconds cacheExpiration, Callback<FetchReport> onFetched) = 0;
    virtual void Activate(Callback<> onActive) = 0;

    /// The activated value, or else the default.
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace TessarGame::RemoteConfig
