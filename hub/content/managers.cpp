/*
 * Creates the hub's long-lived managers and fills them from the data files. The modes go into the
 * game manager first; the tables are then read, partly from the modes' own entry files, and the
 * sprites are painted from both. The sound and vibration managers come last and are given the game
 * manager's settings. A table that is out of order or incomplete fails while loading, before a
 * mode can look anything up in it.
 */
#include "hub/content/managers.h"

#include "art/characters/character.h"
#include "art/items/item.h"
#include "art/layers.h"
#include "art/ui/sprites.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"

namespace Common {
namespace {

/// Modes index these tables by type, so a row out of place would hand out the wrong item.
template <class Row, NamedEnum Type>
std::vector<Row> LoadItemRows(std::string_view file, Type Row::* type, int firstNumber) {
    const Data table = Data::Load(file);
    std::vector<Row> rows;
    for (const Data& row : table.Items()) {
        rows.push_back(Row::Read(row));
        // The parameter doubles as the running count. With a first number of 1, the rows must have
        // the types 1, 2, 3 and so on, and the value 0 has no row.
        if (static_cast<int>(rows.back().*type) != firstNumber++) row.Fail("the row is not in the order of its type");
    }
    // After the last row the count is one past its type. An enum of 4 values that starts at 1
    // needs three rows, which take the count from 1 to 4; two rows stop at 3 and fail.
    if (firstNumber != EnumCount<Type>()) table.Fail("a row is missing");
    return rows;
}

/// The scenes of the modes, which start-up checks for.
std::vector<std::string> ContentLabels(const std::vector<ModeRecord>& modes) {
    std::vector<std::string> labels;
    for (const ModeRecord& mode : modes) labels.push_back(mode.scene.name);
    return labels;
}

/// Each mode brings its own row, and the list keeps the order of the modes.
RawGameItemData LoadEntries(const std::vector<ModeRecord>& modes) {
    RawGameItemData entries;
    for (const ModeRecord& mode : modes) {
        // A mode without an entry file adds no row, so positions in this list can differ from
        // positions in the list of modes. Match them by id.
        if (mode.entry.empty()) continue;
        const Data row = Data::Load(mode.entry);
        entries.rawGameItems.push_back(row.As<RawGameItem>());
        // Catches an entry file that was given to the wrong mode, which would otherwise show
        // another game's details.
        if (entries.rawGameItems.back().MiniGameID != mode.id)
            row.Fail(fmt::format("the row is not that of {}", mode.id));
    }
    return entries;
}

// Reads the modes from the hub, so they must be set before the call.
void LoadTables(CommonGameManager& hub) {
    hub.rawGameItemData = LoadEntries(hub.modes);
    hub.rawCharacterTypeData.rawCharacterTypes = LoadItemRows("hub/skins.json", &RawCharacterType::CharacterType, 0);
    hub.rawSlapData.rawSlapDatas = LoadItemRows("hub/slaps.json", &RawSlapData::SlapType, 1);
    hub.rawCoilData.rawCoilDatas = LoadItemRows("hub/coils.json", &RawCoilData::CoilType, 1);
    hub.commonRawBotNameData.commonRawBotNames = Data::Load("hub/bot_names.json").As<std::vector<CommonRawBotName>>();
    // The names come from the entries loaded above, so a mode without an entry gets none here.
    for (const auto& row : hub.rawGameItemData.rawGameItems) hub.miniGameId.emplace(row.MiniGameID, row.GameName);

    const Data offers = Data::Load("hub/offers.json");
    hub.rawAdminData.rawAdmins = offers.Get<std::vector<RawAdmin>>("adminPacks");
    hub.rawFinishObbyData.rawFinishObbys = offers.Get<std::vector<RawFinishObby>>("courseFinishes");

    const Data config = Data::Load("hub/config.json");
    hub.commonGameConfig = {.allMiniGameLabels = ContentLabels(hub.modes),
                            .inter_interval = config.Get<int>("inter_interval"),
                            .is_show_inter_to_home = config.Get<bool>("is_show_inter_to_home")};
}

Sprite ModePicture(const ModeRecord& mode) {
    // Works on a copy, so the mode's record keeps its own view settings. The size and corners are
    // the same for all modes, at 16 to 9.
    PortraitSettings view = mode.pictureView;
    view.width = 864;
    view.height = 486;
    view.cornerRadius = 32;
    // A default atmosphere fills in just where the mode has not set its own.
    if (!view.atmosphere) view.atmosphere.emplace();
    return Portrait(mode.picture, view);
}

}  // namespace

// Run this after LoadTables: the slap and coil icons follow the loaded rows, and empty tables
// would give no icons and no error. The outfits' icons follow the enum instead.
void CollectSprites(CommonGameManager& hub) {
    auto& sprites = hub.commonSpriteCollection;
    for (const ModeRecord& mode : hub.modes) {
        // One picture is painted and stored in both collections. A mode without a picture gets no
        // entry in either.
        if (mode.picture) sprites.gameModeImage[mode.id] = sprites.gameItemImage[mode.id] = ModePicture(mode);
    }
    sprites.buttons = {{ButtonSettingType::SettingOn, Art::Icon("check")},
                       {ButtonSettingType::SettingOff, Art::Icon("close")}};
    for (const auto skin : EnumValues<CharacterType>()) sprites.characterSprites[skin] = Art::SkinIcon(EnumName(skin));
    for (const auto& row : hub.rawSlapData.rawSlapDatas) {
        sprites.slapSprites[row.SlapType] = Art::ItemIcon(EnumName(row.SlapType));
    }
    for (const auto& row : hub.rawCoilData.rawCoilDatas) {
        sprites.coilSprites[row.CoilType] = Art::ItemIcon(EnumName(row.CoilType));
    }
}

namespace {

void AddSound(Object& root, SettingData& settings) {
    auto& audio = root.Add<AudioManager>();
    audio.musicSource = root.Add<AudioSource>();
    // Just the music source is moved to this group; the two for effects keep the group that a new
    // source starts with.
    audio.musicSource->group = MixerGroup::Music;
    audio.sfxSource = root.Add<AudioSource>();
    audio.sfxLoopSource = root.Add<AudioSource>();
    audio.settingData = settings;
    audio.commonProfile = Data::Load("hub/sounds.json").As<GameSoundProfile>();
}

void AddVibration(Object& root, SettingData& settings) {
    auto& vibration = root.Add<CommonVibrationManager>();
    vibration.settingData = settings;
    // A field left out keeps its default: clicks and pickups set no sharpness, wins and losses no
    // intensity.
    vibration.vibrationData.VibraUnits = {{VibraType::Click, {.intensity = 0.4f, .duration = 0.02f}},
                                          {VibraType::Pickup, {.intensity = 0.6f, .duration = 0.05f}},
                                          {VibraType::Win, {.sharpness = 0.5f, .duration = 0.3f}},
                                          {VibraType::Lose, {.sharpness = 0.2f, .duration = 0.4f}}};
}

}  // namespace

void AddHubManagers(Scene& scene, std::vector<ModeRecord> modes, HubSprites sprites) {
    Art::Layers::NameAll();
    Build([&] {
        auto& hub = scene.Add("GameManager").Add<CommonGameManager>();
        // The modes must be in place before the next steps, which read them from the hub. The
        // parameter is moved from here and should not be read again.
        hub.modes = std::move(modes);
        hub.vibrationData.VibraUnits = {{VibrationData::VibraType::all, {}}, {VibrationData::VibraType::win, {}}};
        LoadTables(hub);
        // With HubSprites::Later the collection stays unfilled until the caller runs
        // CollectSprites, which can then use the tables loaded above.
        if (sprites == HubSprites::AtOnce) CollectSprites(hub);
        AddSound(scene.Add("AudioManager"), hub.settingData);
        AddVibration(scene.Add("VibrationManager"), hub.settingData);
    });
}

}  // namespace Common
