/*
 * Puts the service managers into a scene and gives each the service that it talks to.
 * `AddServices` is the entry point; the advertising and remote-configuration managers also get
 * their settings from data files. Swapping a local service for another is done here, as the
 * managers receive theirs by assignment.
 */
#include "services/services.h"

#include "engine/platform/data.h"
#include "services/analytics/mmp_tracking_manager.h"
#include "services/local/local_analytics.h"
#include "services/local/local_mediation.h"
#include "services/local/local_services.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/store/app_review_manager.h"
#include "services/store/notification_manager.h"

namespace Core {
namespace {

// Names the new object after the manager's own `Attribute` and returns the manager, so that the
// caller can fill in its fields.
template <class Manager>
Manager& AddManager(Scene& scene) {
    return scene.Add(std::string(Manager::Attribute.Name)).template Add<Manager>();
}

AdUnitIds ReadUnitIds(const Data& record) {
    AdUnitIds ids;
    // The record is read by the enum's names, so a kind added to `AdsType` needs an entry under
    // that name for both platforms.
    for (const AdsType kind : EnumValues<AdsType>()) ids[kind] = record.Get<std::string>(EnumName(kind));
    return ids;
}

void AddAdvertising(Scene& scene) {
    const Data file = Data::Load("services/ads.json");
    auto& ads = AddManager<AdManager>(scene);
    ads.sdk = PerRun<LocalMediation>();
    ads.adsNetworkConfig = file.Get<AdsNetworkConfig>("adsNetworkConfig");
    ads.adsConfig = file.Get<AdsConfig>("adsConfig");
    ads.AndroidUnitId = ReadUnitIds(file["AndroidUnitId"]);
    ads.IOSUnitId = ReadUnitIds(file["IOSUnitId"]);
}

}  // namespace

void AddServices(Scene& scene) {
    AddManager<TrackingManager>(scene).service = PerRun<LocalAnalytics>();
    AddManager<MMPTrackingManager>(scene).service = PerRun<LocalAttribution>();
    AddAdvertising(scene);

    auto& remote = AddManager<RemoteConfigManager>(scene);
    remote.service = PerRun<LocalRemoteConfig>();
    // The manager's `Init` builds the defaults from this list, so the list has to be assigned
    // before `Init` runs. `As` goes through `RemoteConfigData::Read`, where the list is validated.
    remote.remoteConfigData = Data::Load("services/remote_config.json").As<RemoteConfigData>();

    AddManager<AppReviewManager>(scene).service = PerRun<LocalAppStore>();
    AddManager<NotificationManager>(scene).service = PerRun<PushChannel>();
}

}  // namespace Core
