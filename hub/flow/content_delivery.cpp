/*
 * Finds content by key among the scenes of the catalogue and the templates published during this
 * run. SceneDownloadManager checks that the label of each mode is held, and AddressableLoader
 * makes a copy of a published template under its parent.
 */
#include "hub/flow/content_delivery.h"

#include "hub/game_manager.h"
#include "hub/tracking_names.h"
#include "services/services.h"

namespace Common {
namespace {

struct Published {
    std::map<std::string, AnyTemplate> templates;
};

void TrackDownload(const char* status) {
    TrackingManager::TrackEvent(TrackingEvent::LOAD_ASSET, TrackingParamater::STATUS, status);
}

}  // namespace

void ContentDelivery::Publish(AnyTemplate content) {
    // A second template with the same name replaces the first.
    PerRun<Published>().templates[content.name()] = content;
}

bool ContentDelivery::Holds(const std::string& key) {
    return Scenes::Lookup(key) || PerRun<Published>().templates.contains(key);
}

Task SceneDownloadManager::DownloadAllGames() {
    TrackDownload("start");
    allMiniGameLabels = Hub().commonGameConfig.allMiniGameLabels;
    co_await NextFrame();
    isDownloadSuccess = false;

    // Loops over a copy, because the public list could change while the routine waits for a frame.
    for (const std::string& label : std::vector(allMiniGameLabels)) {
        co_await NextFrame();
        // After the loop the flag holds the result of the last label checked. An empty list leaves
        // it false.
        isDownloadSuccess = ContentDelivery::Holds(label);
        if (!isDownloadSuccess) {
            Log::Error("[DỪNG TẢI] Game với nhãn {} bị lỗi 404 hoặc mạng. Dừng toàn bộ tiến trình!", label);
            co_return TrackDownload("false");
        }
        Log::Info("Tải thành công nhãn: {}", label);
        TrackDownload("success");
    }
}

Task AddressableLoader::Load(float delay) {
    co_await Seconds(delay);
    // Looked up after the delay, so a template published in the meantime is still found.
    const auto& templates = PerRun<Published>().templates;
    const auto content = templates.find(assetKey);
    if (content == templates.end())
        co_return Log::Error("[Lỗi] Không thể tải được {}. Hãy kiểm tra URL CDN!", assetKey);
    content->second.Instantiate({.parent = uiParent});
    if (progressBar) progressBar->SetValue(1);
}

}  // namespace Common
