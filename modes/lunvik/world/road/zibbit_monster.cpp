/*
 * Fills and labels the road's zibbits, reacts to the player's touch, and keeps the road stocked by
 * weighted draws. ZibbitSpawnManager::SetInfo has to run before the stocking coroutines, because
 * Stock draws from the weights it builds. Stock takes a figure from the pool, fills it through
 * ZibbitMonster::SetInfo and adds it to zibbits. That list is what IsStocked, IsOnRoad and the
 * search for the nearest one read, and RemoveZibbit takes an entry out of it. A separate counter
 * of bought zibbits decides when the rating panel opens.
 */
#include "modes/lunvik/world/road/zibbit_monster.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/small_panels.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"

namespace Lunvik {
namespace {

std::optional<ZibbitType> ParseIgnoringCase(std::string_view words) {
    const auto lower = [](std::string_view text) {
        std::string result(text);
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold.
        for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return result;
    };
    const std::string wanted = lower(words);
    for (const ZibbitType type : EnumValues<ZibbitType>()) {
        if (lower(EnumName(type)) == wanted) return type;
    }
    return std::nullopt;
}

}  // namespace

ZibbitType ZibbitMonster::ParseZibbitTypeFromName(std::string_view objName) {
    std::string words = ZibbitChar::TypeWords(objName);
    if (words.empty()) return ZibbitType::None;
    if (const auto type = ParseIgnoringCase(words)) return *type;
    // The words are tried as they stand first, then without hyphens and spaces: "tim-cheese" fails
    // the first attempt and matches a kind called TimCheese as "timcheese".
    std::erase_if(words, [](char c) { return c == '-' || c == ' '; });
    if (const auto type = ParseIgnoringCase(words)) return *type;
    Log::Warning("[ZibbitTag] Không parse được '{}' -> '{}'", objName, words);
    return ZibbitType::None;
}

std::string ZibbitMonster::NormalizeRarity(std::string_view r) {
    return ZibbitChar::NormalizeRarity(r);
}

void ZibbitMonster::SetInfo(const RawZibbit& data) {
    // The copy is kept because UpdateMoneyText later rebuilds the whole label from it with only
    // the income changed.
    rawZibbit = data;
    // A figure from the pool may still carry the outline and movement of its last use.
    if (outline) outline->SetEnabled(false);
    if (animator) animator->SetBool("IsMove", false);
    UpdateInfoText(data.Money, data.BuyCost, data.ZibbitType, data.RarityType, data.VariantType);
    object().SetActive(true);
}

void ZibbitMonster::UpdateInfoText(int money, int cost, ZibbitType type, RarityType rarity, VariantType variant) {
    if (!infoTxt) return;
    const auto& manager = *GameManager02::Instance();
    const auto& rows = manager.tables.rawZibbitData.rawZibbits;
    // The kind's number serves as the row index, so the rows must stand in the order of the enum.
    // A number past the end falls back on the enum's own name.
    const auto index = static_cast<std::size_t>(type);
    const std::string name = index < rows.size() ? rows[index].Name : EnumName(type);
    infoTxt->SetText(fmt::format(
        "<color={}>{}</color>\n<color={}>{}</color>\n<color=yellow>{}/s</color>\n"
        "<color=green>${}</color>",
        manager.gameConfig.VariantColor(variant), name, manager.gameConfig.RarityColor(rarity), EnumName(rarity),
        BigNumberExtension::ToReadableString(money, 1), BigNumberExtension::ToReadableString(cost, 1)));
}

void ZibbitMonster::UpdateMoneyText(int newMoney) {
    UpdateInfoText(newMoney, rawZibbit.BuyCost, rawZibbit.ZibbitType, rawZibbit.RarityType, rawZibbit.VariantType);
}

void ZibbitMonster::OnTriggerEnter(Collider& other) {
    // Other bodies that pass through the trigger, such as rivals, must not bring up the player's
    // button.
    if (!other.HasTag(Tags::Player)) return;
    if (outline) outline->SetEnabled(true);
    Hud().stealZibbitBtn->SetActive(true);
}

void ZibbitMonster::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    if (outline) outline->SetEnabled(false);
    Hud().stealZibbitBtn->SetActive(false);
}

void ZibbitSpawnManager::SetInfo() {
    InitZibbitWeightedRandomizerIAP();
    LoadZibbitInventory();
    InitZibbitLegendRandomizer();
}

void ZibbitSpawnManager::InitZibbitWeightedRandomizerIAP() {
    const auto& rows = GameManager02::Instance()->tables.rawZibbitIAP().rawZibbits;
    zibbitRandomizerIAP = Randomizer(zibbitCount);
    // Stops at the shorter of the two: with 100 rows, only kinds 0 to 99 get a weight. Unlike the
    // lucky draw below, it starts at 0, so None can be drawn and Stock has to reject it.
    for (int index = 0; index < zibbitCount && index < std::ssize(rows); ++index) {
        zibbitRandomizerIAP.AddOrUpdateValue(static_cast<ZibbitType>(index), rows[index].Rate);
    }
}

Task ZibbitSpawnManager::InitZibbitWeightedRandomizer() {
    const auto& manager = *GameManager02::Instance();
    const auto& rows = manager.tables.rawZibbitData.rawZibbits;
    const auto& skipped = manager.gameConfig.nonSpawnableZibbits;
    zibbitTypeRandomizer = Randomizer(zibbitCount);
    for (int index = 1; index < zibbitCount && index < std::ssize(rows); ++index) {
        const auto type = static_cast<ZibbitType>(index);
        // Kinds on the config's list get no weight and so cannot come up; the others are weighted
        // by the player's luck upgrades.
        if (std::ranges::find(skipped, type) != skipped.end()) continue;
        zibbitTypeRandomizer.AddOrUpdateValue(
            type, manager.PlayerProfile().upgradeBaseLevelProfiles.CaculateRateByLuck(rows[index]));
    }
    co_await NextFrame();
}

void ZibbitSpawnManager::InitZibbitLegendRandomizer() {
    const auto& legends = GameManager02::Instance()->legendZibbitData;
    zibbitTypeLegendRandomizer = Randomizer(static_cast<int>(legends.zibbitLegendInfos.size()));
    for (const auto& info : legends.zibbitLegendInfos)
        zibbitTypeLegendRandomizer.AddOrUpdateValue(info.ZibbitType, info.Rate);
    zibbitTypeMythicRandomizer = Randomizer(static_cast<int>(legends.zibbitMythicInfos.size()));
    for (const auto& info : legends.zibbitMythicInfos)
        zibbitTypeMythicRandomizer.AddOrUpdateValue(info.ZibbitType, info.Rate);
}

Task ZibbitSpawnManager::SpawnZibbitInit() {
    // Goes by index and reads the size anew each time, because the list may change during the
    // frame's wait, which would break an iterator.
    for (std::size_t index = 0; index < spawnedObjects.size(); ++index) {
        if (const auto piece = spawnedObjects[index]) Stock(*piece);
        co_await NextFrame();
    }
}

Task ZibbitSpawnManager::KeepStocked() {
    for (;;) {
        // The wait comes first, which leaves SpawnZibbitInit time to begin the first filling.
        co_await Seconds(spawnInterval);
        for (const auto& piece : spawnedObjects) {
            if (piece && !IsStocked(*piece)) Stock(*piece);
        }
    }
}

void ZibbitSpawnManager::Stock(const Object& piece) {
    constexpr int Draws = 8;  // the lucky weights also hold kinds that nothing can show
    const auto& rows = GameManager02::Instance()->tables.rawZibbitData;
    // A draw that cannot be shown is repeated. If half of the weight lay on such kinds, all eight
    // would miss once in 256 times; the piece then stays empty until a later pass of KeepStocked.
    for (int draw = 0; draw < Draws; ++draw) {
        const ZibbitType type = zibbitRandomizerIAP.GetRandom();
        const RawZibbit* row = type == ZibbitType::None ? nullptr : rows.Find(type);
        if (!row || !Pool().zibbitMonsters.Has(type)) continue;
        const auto zibbit = Pool().zibbitMonsters.Take(type, piece.position(), piece.rotation(), zibbitParent);
        if (!zibbit) continue;
        zibbit->slot = nullptr;
        zibbit->SetInfo(*row);
        // Without this entry the piece would count as empty and be stocked again on the next pass.
        zibbits.push_back(zibbit);
        return;
    }
}

bool ZibbitSpawnManager::IsStocked(const Object& piece) const {
    constexpr float OnIt = 0.5f;  // metres
    return std::ranges::any_of(zibbits, [&](const Ref<ZibbitMonster>& zibbit) {
        // Goes by position, not by a link between the two: a zibbit 0.4 m from the piece occupies
        // it, one 0.6 m away does not.
        return zibbit && Distance(zibbit->transform().position(), piece.position()) < OnIt;
    });
}

bool ZibbitSpawnManager::IsOnRoad(const ZibbitMonster& zibbit) const {
    return std::ranges::any_of(zibbits, [&](const Ref<ZibbitMonster>& listed) { return listed.Get() == &zibbit; });
}

void ZibbitSpawnManager::RemoveZibbit(const Ref<ZibbitMonster>& zibbit) {
    const auto entry = std::ranges::find(zibbits, zibbit);
    // Removing a zibbit that is not listed changes nothing and is only logged.
    if (entry == zibbits.end()) return Log::Info("Zibbit không có trong danh sách.");
    zibbits.erase(entry);
}

Ref<ZibbitMonster> ZibbitSpawnManager::GetNearestZibbitToSpawnPoint() const {
    constexpr float Nearest = 50, Farthest = 220;  // metres from the road's start
    Ref<ZibbitMonster> nearest;
    float best = Infinity;
    for (const auto& zibbit : zibbits) {
        if (!zibbit || !zibbit->object().IsActive()) continue;
        const float distance = Distance(zibbit->transform().position(), spawnPoint->position());
        // With zibbits at 30, 80, 60 and 230 m, the first and last are out of range and 60 beats
        // 80. On a tie the earlier entry stays, and with none in range the result is empty.
        if (distance < Nearest || distance > Farthest || distance >= best) continue;
        best = distance;
        nearest = zibbit;
    }
    return nearest;
}

void ZibbitSpawnManager::DestroyAllSpawnedObjects() {
    for (const auto& piece : spawnedObjects) {
        if (piece) piece->DestroyNow();
    }
    spawnedObjects.clear();
}

void SpawnZibbitRatting::SetInfo() {
    const auto& manager = *GameManager02::Instance();
    if (manager.PlayerProfile().getZibbitRatting != 1) Run(WaitToSpawn(manager.gameConfig.timeSpawnZibbitAtHouse));
}

Task SpawnZibbitRatting::WaitToSpawn(int seconds) {
    co_await Seconds(static_cast<float>(seconds));
    Spawn(ZibbitType::None);
}

void SpawnZibbitRatting::OpenRating() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->rating) ui->rating->SetInfo();
}

void SpawnZibbitRatting::CheckBuyZibbitRatting(const ZibbitMonster& zibbit) {
    constexpr int EveryTenth = 10;
    // This zibbit opens the panel at once and leaves the count alone. Others raise it: nine return
    // early, and the tenth opens the panel and sets the count back to zero.
    if (zibbit.isRate) return OpenRating();
    if (++zibbitCount < EveryTenth) return;
    OpenRating();
    zibbitCount = 0;
}

}  // namespace Lunvik
