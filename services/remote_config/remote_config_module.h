#pragma once

#include "services/remote_config/remote_config_service.h"

namespace TessarGame::RemoteConfig {

class RemoteConfigManager;

/// A source of remote values. `Init` starts the one fetch, whose end it reports to the manager.
class IRemoteConfig : public Owner {
public:
    virtual void Init() = 0;
    virtual int GetIntValue(const std::string& key) const = 0;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual bool GetBoolValue(const std::string& key) const = 0;
};

/// Gives the service the defaults, fetches, and activates what came.
class RemoteConfigServiceModule final : public IRemoteConfig {
public:
    explicit RemoteConfigServiceModule(RemoteConfigManager& manager);

    void Init() override;
    int GetIntValue(const std::string& key) const override;
    std::string GetStringValue(const std::string& key) const override;
    bool GetBoolValue(const std::string& key) const override;

private:
    void OnDefaultsTaken();
    void OnFetched(FetchReport report);

    Ref<RemoteConfigManager> manager;
};

}  // namespace TessarGame::RemoteConfig
