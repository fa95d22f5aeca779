#pragma once

#include "core/singleton.h"
#include "services/remote_config/remote_config_data.h"
#include "services/remote_config/remote_config_module.h"

namespace TessarGame::RemoteConfig {

enum class RemoteFetchStatus { NotFetch, Fetching, FetchFinish };

/// Typed values by key: the defaults from the moment it wakes, then whatever one fetch brings. The fetch waits for the
/// analytics service. No event tells of its end: callers watch `isFetchSuccess`.
class RemoteConfigManager : public ::Core::Singleton<RemoteConfigManager> {
public:
    static constexpr ::Core::SingletonAttribute Attribute{"RemoteConfigManager", true};

    Ref<IRemoteConfigService> service;
    RemoteConfigData remoteConfigData;

    RemoteFetchStatus FetchStatus = RemoteFetchStatus::NotFetch;
    bool isFetchSuccess = false;  // the fetch has ended, well or badly

    /// A key that is missing or of another type logs an error and gives 0, false or the empty text.
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    /// For the module, when the fetch has ended.
    void OnRemoteConfigFetched(bool isSuccess);

private:
    void Init() override;
    Task FetchWhenReady();
    RemoteValue Fetched(const RemoteConfigEntry& entry) const;

    std::unique_ptr<IRemoteConfig> remoteConfigModule;
};

}  // namespace TessarGame::RemoteConfig
