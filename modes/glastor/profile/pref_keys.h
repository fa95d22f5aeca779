#pragma once

#include <string>

#include "modes/glastor/data/enums.h"

/// The mode's keys. None has a prefix: "IsRate5Star" is the hub's, and the leaderboard's are every board's.
namespace Glastor::PrefKeys {

inline constexpr const char* GOLD = "gold";
inline constexpr const char* CUP = "cup";
inline constexpr const char* TOTAL_CHECKPOINT = "total_checkpoint";
inline constexpr const char* CHECKPOINTS = "checkpoints";          // JSON, a saved checkpoint for each chapter
inline constexpr const char* CHAPTERSTATE = "chapter_state";       // JSON, 1 for each chapter won
inline constexpr const char* SavedCheckpoint = "SavedCheckpoint";  // the furthest checkpoint, as the bots know it
inline constexpr const char* IsRate5Star = "IsRate5Star";          // the hub's; read only
inline constexpr const char* Rating = "rating";                    // present once the mode's own prompt got five stars
inline constexpr const char* Tutorial = "tutorial";                // present once the tip was shown

/// Seconds played in the chapter: "cd_C5".
inline std::string ChapterClock(ChappterType chapter) {
    return "cd_" + EnumName(chapter);
}

}  // namespace Glastor::PrefKeys
