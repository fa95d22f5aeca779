/*
 * Carries one fetch through the service as a chain of callbacks: defaults, fetch, activation, then
 * the report to the manager. Each step starts from the answer to the one before, and any of them
 * may come at once or later. The getters read the service's texts and convert them on each call.
 */
#include "services/remote_config/remote_config_module.h"

#include <fmt/chrono.h>

#include "engine/base/text.h"
#include "services/remote_config/remote_config_manager.h"

namespace TessarGame::RemoteConfig {
namespace {

std::string_view Describe(FetchReport::Request request) {
    if (request == FetchReport::Request::Canceled) return "Fetch canceled.";
    if (request == FetchReport::Request::Faulted) return "Fetch encountered an error.";
    return "Fetch completed successfully!";
}

// Passes through `time_t`, so the time is shown in UTC to the whole second.
std::string Describe(Clock::UtcTime time) {
    return fmt::format("{:%F %T} UTC", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace

RemoteConfigServiceModule::RemoteConfigServiceModule(RemoteConfigManager& manager) : manager(manager) {}

void RemoteConfigServiceModule::Init() {
    Log::Info("The remote configuration fetch begins");
    std::map<std::string, std::string> defaults;
    // The defaults go over as their configured text, not as parsed values; the getters parse
    // whatever text comes back.
    for (const auto& entry : manager->remoteConfigData.RemoteConfigList) defaults[entry.key] = entry.defaultValue;
    manager->service->SetDefaults(std::move(defaults), {this, &RemoteConfigServiceModule::OnDefaultsTaken});
}

void RemoteConfigServiceModule::OnDefaultsTaken() {
    Log::Info("RemoteConfig configured and ready!");
    if (!manager->remoteConfigData.isGetRemoteConfig) return;
    // A cache age of zero asks for fresh values rather than ones fetched earlier.
    manager->service->Fetch(std::chrono::seconds::zero(), {this, &RemoteConfigServiceModule::OnFetched});
}

// `status` alone decides what follows; `request` is just logged.
void RemoteConfigServiceModule::OnFetched(FetchReport report) {
    Log::Info("{}", Describe(report.request));
    Log::Info("{}", report.status);
    switch (report.status) {
        case LastFetchStatus::Success:
            // Success is reported from inside the activation callback, since the manager reads the
            // values at once and `GetValue` gives the activated ones. The report is captured by
            // copy because the parameter is gone if the answer comes later.
            return manager->service->Activate({this, [this, report] {
                                                   Log::Info("Remote data loaded and ready (last fetch time {}).",
                                                             Describe(report.fetchTime));
                                                   manager->OnRemoteConfigFetched(true);
                                               }});
        case LastFetchStatus::Throttled:
            Log::Info("Fetch throttled until {}", Describe(report.throttledEndTime));
            break;
        case LastFetchStatus::Error: Log::Info("Fetch failed for unknown reason"); break;
        case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
    // The three other outcomes leave the switch and meet here, so a failed fetch also ends the
    // manager's wait.
    manager->OnRemoteConfigFetched(false);
}

std::string RemoteConfigServiceModule::GetStringValue(const std::string& key) const {
    return manager->service->GetValue(key);
}

int RemoteConfigServiceModule::GetIntValue(const std::string& key) const {
    return static_cast<int>(ParseNumber<std::int64_t>(GetStringValue(key)).value_or(0));
}

// Shares the parser of the defaults, so " TRUE " counts as true. A text that does not parse gives
// an empty optional, which never equals `true`, so it reads as false.
bool RemoteConfigServiceModule::GetBoolValue(const std::string& key) const {
    return ParseRemoteValue(RemoteConfigType::BOOL, GetStringValue(key)) == RemoteValue(true);
}

}  // namespace TessarGame::RemoteConfig
