#pragma once

// What game code needs of the outside services, in the namespace `Core`.
#include "core/core.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/tracking_manager.h"

namespace TessarGame::RemoteConfig {}

namespace Core {
using namespace Orl::Ads;
using namespace TessarGame::RemoteConfig;
using namespace TessarGame::Tracking;

/// Adds the manager of every service to the start-up scene, each on a root of its own that survives loads, set up
/// from data/services/ and connected to its local service. Call it inside a recipe.
void AddServices(Scene& scene);
}  // namespace Core
