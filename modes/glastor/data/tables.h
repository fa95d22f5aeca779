#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/environment.h"
#include "hub/tables/tables.h"
#include "modes/glastor/data/enums.h"

// The tables of data/glastor/, which data/glastor/README.md describes.
namespace Glastor {

/// The map scenes of one chapter.
struct ChapterUnit {
    std::string path;               // the folder that their names begin with
    std::vector<std::string> maps;  // scene names, loaded beside the base scene in this order
    std::string title;              // on the chapter's entry in the chapter list
};

struct ChapterData {
    std::map<ChappterType, ChapterUnit> chapters;

    /// Null when the chapter has none.
    const ChapterUnit* GetChapterUnit(ChappterType chapter) const;

    /// Every chapter has an entry, with at least one map.
    static ChapterData Read(const Data& file);
    static ChapterData Load();
};

/// The sky of a chapter, and the light from all round.
struct SceneConfigUnit {
    std::string sky;  // in data/art/skies.json
    Color skyColor, equatorColor, groundColor;

    /// That sky, lit with these colours.
    Atmosphere Look() const;

    /// Gives the scene's atmosphere that look.
    void ChangeUnit(Environment& environment) const { environment.atmosphere = Look(); }
};

struct SceneConfigData {
    std::map<ChappterType, SceneConfigUnit> units;

    /// A chapter without an entry keeps the sky that there is.
    void ChangeSkyScene(ChappterType chapter, Environment& environment) const;

    /// From the chapter file.
    static SceneConfigData Read(const Data& file);
    static SceneConfigData Load();
};

/// How the player moves in a chapter. Speeds are metres a second.
struct PlayerConfig {
    static constexpr float TopSpeed = 20;      // what coils and skins may raise the speed to
    static constexpr float TopJumpForce = 25;  // and the jump

    JumpState jumpState = JumpState::Single;
    StateMove stateMove = StateMove::Move;  // the player's movement writes it while playing
    Vec3 scale{1, 1, 1};
    float speed = 8;
    float upSpeed = 0;         // added to the walking speed
    float jumpForce = 10;      // metres a second upwards, for a button jump
    float climbSpeed = 4;      // on ladders
    float flySpeed = 3;        // upwards, in wind
    float stepHeight = 0.4f;   // metres: the highest step climbed without a jump
    float stepSmooth = 0.08f;  // metres of lift a frame on a step

    /// Over `base`: what the row leaves out stays as it is there. Refuses values the caps or a course can't take.
    static PlayerConfig Read(const Data& row, const PlayerConfig& base);
};

struct PlayerDataConfig {
    std::map<ChappterType, PlayerConfig> PlayerConfigs;

    /// The chapter's own, set to a single jump and walking, or else C1's as it is. The player's movement holds on to
    /// it.
    PlayerConfig& GetPlayerConfig(ChappterType chapter);

    /// From the chapter file.
    static PlayerDataConfig Read(const Data& file);
    static PlayerDataConfig Load();
};

struct RawBotNameGlas {
    std::string name;

    static RawBotNameGlas Read(const Data& row) { return {row.As<std::string>()}; }
};

struct RawBotNameGlasData {
    std::vector<RawBotNameGlas> rawBotNameGlass;

    /// One of the names, or a number from 1000 to 9998 when there are none.
    std::string GetRandomBotName() const;

    static RawBotNameGlasData Load();
};

/// How long each booster lasts.
struct BoosterData {
    std::map<BoosterType, float> boosterTimer;  // seconds

    /// 0 for a booster that has no time.
    float GetBoosterTimer(BoosterType type) const;

    static BoosterData Read(const Data& file);
    static BoosterData Load();
};

}  // namespace Glastor
