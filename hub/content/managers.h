#pragma once

#include <vector>

#include "hub/mode_record.h"

namespace Common {

class CommonGameManager;

/// Whether the hub's pictures and icons are painted with its managers, or left to `CollectSprites`.
enum class HubSprites { AtOnce, Later };

/// Adds what lasts for the whole run: the game manager with its tables, and the sound and vibration services.
/// For the start-up scene, and for a test that needs the hub without its panels.
void AddHubManagers(Scene& scene, std::vector<ModeRecord> modes = {}, HubSprites sprites = HubSprites::AtOnce);

/// Fills the hub's sprite collection: the modes' pictures, the settings' buttons and the outfits' icons.
void CollectSprites(CommonGameManager& hub);

}  // namespace Common
