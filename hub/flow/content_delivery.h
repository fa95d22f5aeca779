#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/slider.h"
#include "hub/enums.h"

namespace Common {

/// Content that is asked for by label, address or key. All of it ships with the game, so a download takes one frame
/// and fails only for a name that nothing has.
namespace ContentDelivery {

/// Offers a template under its name.
void Publish(AnyTemplate content);

/// Whether a scene of the catalogue, or a published template, has that name or address.
bool Holds(const std::string& key);

}  // namespace ContentDelivery

/// Fetches the content of every mode, and stops at the first label that fails.
class SceneDownloadManager : public Component {
public:
    std::vector<std::string> allMiniGameLabels;
    bool isDownloadSuccess = false;

    Task DownloadAllGames();
};

/// Makes a copy of a published template, soon after it starts.
class AddressableLoader : public Component {
public:
    std::string assetKey = "InGamePanel";
    Ref<Transform> uiParent;
    Ref<Slider> progressBar;  // optional

    void LoadRemotePanel() { RunRoutine(Load(0)); }

private:
    void OnStart() override { RunRoutine(Load(0.1f)); }
    Task Load(float delay);
};

}  // namespace Common
