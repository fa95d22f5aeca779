#pragma once

#include "hub/profile/shared_item.h"
#include "modes/shared/shared.h"

// The steps by which any offer hands over a skin, a slap or a coil.
namespace Shared {

/// The two default skins and `Granted` items are everyone's, whatever the profile says.
bool IsOwned(const Common::SharedItem& item);

/// Whether shops and maps may show the skin.
bool IsForShow(Common::CharacterType skin);

/// "1/3": videos watched over videos needed.
std::string VideoCountText(int watched, int needed);

/// Counts one video and opens the video-progress panel on it. True when no more are needed.
bool CountVideoAndAnnounce(const Common::SharedItem& item);

/// Makes the item the player's, puts it on and saves. A coil joins those that are on, however many they are.
void UnlockAndEquip(const Common::SharedItem& item);

/// Reports the event with the item as its "type" and the current mode as its "mode".
void TrackItem(std::string_view event, const Common::SharedItem& item);

}  // namespace Shared
