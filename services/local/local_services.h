#pragma once

#include "services/analytics/mmp_tracking_manager.h"
#include "services/local/recent.h"
#include "services/remote_config/remote_config_service.h"
#include "services/store/app_review_manager.h"

// The small services that need no network. The game's own are the `PerRun` ones.
namespace Core {

class LocalAttribution : public IAttributionService {
public:
    Recent<AdRevenue> records;

    void TrackAdRevenue(const AdRevenue& record) override { records.Add(record); }
};

/// Every fetch succeeds at once and brings nothing, so the defaults stand.
class LocalRemoteConfig : public TessarGame::RemoteConfig::IRemoteConfigService {
public:
    void SetDefaults(std::map<std::string, std::string> defaults, Callback<> onTaken) override {
        values = std::move(defaults);
        onTaken();
    }

    void Fetch(std::chrono::seconds, Callback<TessarGame::RemoteConfig::FetchReport> onFetched) override {
        onFetched({.fetchTime = Clock::UtcNow()});
    }

    void Activate(Callback<> onActive) override { onActive(); }
    std::string GetValue(const std::string& key) const override { return values.contains(key) ? values.at(key) : ""; }

protected:
    std::map<std::string, std::string> values;
};

/// A store that accepts every request for a review and chooses to show no prompt.
class LocalAppStore : public IAppStore {
public:
    int reviewsLaunched = 0;
    Recent<std::string> linksOpened;

    void RequestReviewFlow(Callback<ReviewToken> onAnswer) override { onAnswer("local"); }

    void LaunchReviewFlow(const std::string& /*token*/, Callback<bool> onAnswer) override {
        ++reviewsLaunched;
        onAnswer(true);
    }

    void OpenLink(const std::string& link) override { linksOpened.Add(link); }
};

}  // namespace Core
