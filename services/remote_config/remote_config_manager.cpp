/*
 * Holds the game's remote values and runs the one fetch that may replace the defaults. `Init`
 * loads the defaults, so the getters can answer before any fetch. `FetchWhenReady` then waits for
 * analytics and starts the module, which comes back through `OnRemoteConfigFetched`.
 */
#include "services/remote_config/remote_config_manager.h"

#include "services/analytics/tracking_manager.h"

namespace TessarGame::RemoteConfig {
namespace {

// The stored type has to match exactly, with no conversion: asking for an int under a BOOL key
// ends in the error below.
template <class T>
T Lookup(const RemoteConfigData& data, std::string_view key) {
    const auto found = data.RemoteConfigDict.find(key);
    if (found != data.RemoteConfigDict.end() && std::holds_alternative<T>(found->second)) {
        return std::get<T>(found->second);
    }
    Log::Error("REMOTE CONFIG : cannot find parameter : {}", key);
    return {};
}

bool IsAnalyticsReady() {
    const auto tracking = Tracking::TrackingManager::Instance();
    // Before there is a tracking manager this is simply false, so the wait goes on.
    return tracking && tracking->service_init;
}

}  // namespace

void RemoteConfigManager::Init() {
    remoteConfigData.SetDefaultValue();
    Run(FetchWhenReady());  // not a routine: start-up switches this object off for a moment
}

Task RemoteConfigManager::FetchWhenReady() {
    co_await Until(IsAnalyticsReady);
    if (!remoteConfigData.isGetRemoteConfig) {
        FetchStatus = RemoteFetchStatus::FetchFinish;
        // With fetching off this is set too, or callers that watch it would wait for ever.
        isFetchSuccess = true;
        co_return;
    }
    FetchStatus = RemoteFetchStatus::Fetching;
    // The status and the module are both set before `Init`, because a service that answers at once
    // reaches `OnRemoteConfigFetched` inside that call. A later assignment would overwrite
    // `FetchFinish`, and `Fetched` would have no module to read.
    remoteConfigModule = std::make_unique<RemoteConfigServiceModule>(*this);
    remoteConfigModule->Init();
}

RemoteValue RemoteConfigManager::Fetched(const RemoteConfigEntry& entry) const {
    if (entry.type == RemoteConfigType::BOOL) return remoteConfigModule->GetBoolValue(entry.key);
    if (entry.type == RemoteConfigType::INT) return remoteConfigModule->GetIntValue(entry.key);
    return remoteConfigModule->GetStringValue(entry.key);
}

void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess) {
    // After a failure the values stay as they are, so the defaults stand.
    if (isSuccess) {
        for (auto& entry : remoteConfigData.RemoteConfigList) {
            remoteConfigData.SetValue(entry, Fetched(entry));
            Log::Info("<color=cyan>{} = {}</color>", entry.key, entry.value);
        }
    }
    FetchStatus = RemoteFetchStatus::FetchFinish;
    isFetchSuccess = true;
    Log::Info("RemoteConfig Fetched True");
}

int RemoteConfigManager::GetInt(std::string_view key) const {
    return Lookup<int>(remoteConfigData, key);
}

bool RemoteConfigManager::GetBool(std::string_view key) const {
    return Lookup<bool>(remoteConfigData, key);
}

std::string RemoteConfigManager::GetString(std::string_view key) const {
    return Lookup<std::string>(remoteConfigData, key);
}

}  // namespace TessarGame::RemoteConfig
