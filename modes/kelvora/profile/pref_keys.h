/*
 * Names the entries that hold the mode's saved progress; once players have saves, a changed string
 * would leave the value stored under the old one unread.
 */
#pragma once

namespace Kelvora::kvPlayerPrefKey {

inline constexpr const char* CurCheckPoint = "kv_CurCheckPoint";
inline constexpr const char* kvCharacterUsing = "kvCharacterUsing";
inline constexpr const char* SKIN_TYPE = "kv_SKIN_TYPE";
inline constexpr const char* SKIN_SHOP = "kv_SKIN_SHOP";
inline constexpr const char* Gold = "kv_Gold";
inline constexpr const char* Completed = "Completed";
inline constexpr const char* firstOpenGame = "firstOpenGame";
inline constexpr const char* IAP_PURCHASED = "s_i_purchase";

}  // namespace Kelvora::kvPlayerPrefKey
