/*
 * Reads the mode's data files into tables and answers lookups in them. The maps, the skies and the
 * movement of the chapters come from one file, each read through ChapterRows, so those tables have
 * an entry for each chapter once read. Bad values fail during loading, at the entry at fault,
 * rather than later in play. Where a table has both Load and Read, Load only names the file and
 * Read does the parsing.
 */
#include "modes/glastor/data/tables.h"

#include "art/level/scenery.h"
#include "engine/math/random.h"

namespace Glastor {
namespace {

constexpr std::string_view ChapterFile = "glastor/chapters.json";

/// The record of each chapter, once each and all of them.
std::map<ChappterType, Data> ChapterRows(const Data& file) {
    const Data rows = file["chapters"];
    std::map<ChappterType, Data> byChapter;
    for (const Data& row : rows.Items()) {
        // emplace keeps the first row, so a repeated chapter is reported at its later row.
        if (!byChapter.emplace(row.Get<ChappterType>("chapter"), row).second) row.Fail("the chapter is listed twice");
    }
    for (const ChappterType chapter : EnumValues<ChappterType>()) {
        if (!byChapter.contains(chapter)) rows.Fail(fmt::format("{} has no entry", chapter));
    }
    return byChapter;
}

// Both ends of the range are allowed. The failure points at the field when the row has it, and
// otherwise at the whole row, since the value then came from the defaults or from a sum.
void Require(const Data& row, std::string_view field, float value, float least, float most) {
    if (value >= least && value <= most) return;
    const auto reason = fmt::format("{} should lie in {}..{}", field, least, most);
    if (row.Has(field)) row[field].Fail(reason);
    row.Fail(reason);
}

}  // namespace

// The pointer leads into the map, so it holds only as long as this table and its entry do.
const ChapterUnit* ChapterData::GetChapterUnit(ChappterType chapter) const {
    const auto unit = chapters.find(chapter);
    return unit == chapters.end() ? nullptr : &unit->second;
}

ChapterData ChapterData::Read(const Data& file) {
    const auto folder = file.Get<std::string>("folder");
    ChapterData data;
    for (const auto& [chapter, row] : ChapterRows(file)) {
        ChapterUnit& unit = data.chapters[chapter];
        // With the folder "Maps", a map "A" of chapter C5 gets the scene name "Maps/C5/A".
        unit.path = fmt::format("{}/{}", folder, chapter);
        unit.title = row.Get<std::string>("title");
        for (const auto& map : row.Get<std::vector<std::string>>("maps")) {
            unit.maps.push_back(fmt::format("{}/{}", unit.path, map));
        }
        if (unit.maps.empty()) row["maps"].Fail("a chapter needs at least one map");
    }
    return data;
}

ChapterData ChapterData::Load() {
    return Read(Data::Load(ChapterFile));
}

// Only the three light colours are replaced; the rest of the atmosphere comes from the named sky.
Atmosphere SceneConfigUnit::Look() const {
    Atmosphere look = Art::Level::Sky(sky);
    look.skyLight = skyColor;
    look.equatorLight = equatorColor;
    look.groundLight = groundColor;
    return look;
}

void SceneConfigData::ChangeSkyScene(ChappterType chapter, Environment& environment) const {
    if (const auto unit = units.find(chapter); unit != units.end()) unit->second.ChangeUnit(environment);
}

SceneConfigData SceneConfigData::Read(const Data& file) {
    const Data skies = Data::Load("art/skies.json");
    SceneConfigData data;
    for (const auto& [chapter, row] : ChapterRows(file)) {
        const Data sky = row["sky"];
        const auto name = sky.Get<std::string>("name");
        // Look uses the name only when a chapter starts, so an unknown one is caught here, at
        // loading.
        if (!skies.Has(name)) sky["name"].Fail(fmt::format("'{}' is no sky of art/skies.json", name));
        data.units[chapter] = {name, sky.Get<Color>("skyColor"), sky.Get<Color>("equatorColor"),
                               sky.Get<Color>("groundColor")};
    }
    return data;
}

SceneConfigData SceneConfigData::Load() {
    return Read(Data::Load(ChapterFile));
}

PlayerConfig PlayerConfig::Read(const Data& row, const PlayerConfig& base) {
    PlayerConfig config = base;
    config.scale = row.Get("scale", base.scale);
    config.speed = row.Get("speed", base.speed);
    config.upSpeed = row.Get("upSpeed", base.upSpeed);
    config.jumpForce = row.Get("jumpForce", base.jumpForce);
    config.climbSpeed = row.Get("climbSpeed", base.climbSpeed);
    config.flySpeed = row.Get("flySpeed", base.flySpeed);
    config.stepHeight = row.Get("stepHeight", base.stepHeight);
    config.stepSmooth = row.Get("stepSmooth", base.stepSmooth);

    // Above the caps coils would have nothing to add, and the speed would drop without a word.
    Require(row, "speed", config.speed, 1, TopSpeed);
    // The sum is what must stay under the cap: a speed of 16 with an upSpeed of 5 makes 21 and is
    // refused, though each alone would pass.
    Require(row, "upSpeed", config.speed + config.upSpeed, 1, TopSpeed);  // with the speed
    Require(row, "jumpForce", config.jumpForce, 1, TopJumpForce);
    Require(row, "climbSpeed", config.climbSpeed, 0.5f, 20);
    Require(row, "flySpeed", config.flySpeed, 0.5f, 20);
    Require(row, "stepHeight", config.stepHeight, 0, 1);
    Require(row, "stepSmooth", config.stepSmooth, 0.01f, 1);
    // The base is either the built-in default or has passed this same check, so a bad scale can
    // only come from this row.
    if (std::min({config.scale.x, config.scale.y, config.scale.z}) <= 0) row["scale"].Fail("should be above 0");
    return config;
}

PlayerConfig& PlayerDataConfig::GetPlayerConfig(ChappterType chapter) {
    const auto own = PlayerConfigs.find(chapter);
    if (own == PlayerConfigs.end()) return PlayerConfigs[ChappterType::C1];
    // The entry is handed out by reference and written during play, so the state left from the
    // last visit is cleared here. Speeds and scale stay as loaded.
    own->second.jumpState = JumpState::Single;
    own->second.stateMove = StateMove::Move;
    return own->second;
}

PlayerDataConfig PlayerDataConfig::Read(const Data& file) {
    // Two layers: the file's common movement over the built-in defaults, then a chapter's own
    // movement over that. A chapter that sets only its speed keeps the common jump force.
    const PlayerConfig base = PlayerConfig::Read(file["movement"], {});
    PlayerDataConfig data;
    for (const auto& [chapter, row] : ChapterRows(file)) {
        data.PlayerConfigs[chapter] = row.Has("movement") ? PlayerConfig::Read(row["movement"], base) : base;
    }
    return data;
}

PlayerDataConfig PlayerDataConfig::Load() {
    return Read(Data::Load(ChapterFile));
}

std::string RawBotNameGlasData::GetRandomBotName() const {
    if (rawBotNameGlass.empty()) return std::to_string(Random().Range(1000, 9999));
    return Random().Pick(rawBotNameGlass).name;
}

RawBotNameGlasData RawBotNameGlasData::Load() {
    return {Data::Load("glastor/bot_names.json").As<std::vector<RawBotNameGlas>>()};
}

float BoosterData::GetBoosterTimer(BoosterType type) const {
    const auto timer = boosterTimer.find(type);
    return timer == boosterTimer.end() ? 0 : timer->second;
}

BoosterData BoosterData::Read(const Data& file) {
    BoosterData data;
    for (const auto& [name, row] : file.Fields()) {
        const auto type = EnumFromName<BoosterType>(name);
        // None is a valid name of the enum, so it has to be refused separately.
        if (!type || *type == BoosterType::None) row.Fail(fmt::format("'{}' is no booster", name));
        const auto seconds = row.As<float>();
        if (seconds <= 0) row.Fail("a booster lasts some seconds");
        data.boosterTimer[*type] = seconds;
    }
    return data;
}

BoosterData BoosterData::Load() {
    return Read(Data::Load("glastor/boosters.json"));
}

}  // namespace Glastor
