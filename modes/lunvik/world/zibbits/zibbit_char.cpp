/*
 * Takes one zibbit through its life: wild with a countdown, carried, or seated with an income
 * label. Three flags and the trigger collider hold that state, and the labels, the tag and the
 * trigger handlers follow them. Enabling resets a pooled copy to wild; after a short wait it reads
 * its table row, by which time a caller may have marked it as seated. The trigger handlers offer
 * the zibbit to the player's action object and withdraw it again. The parsers at the end turn
 * object names into types.
 */
#include "modes/lunvik/world/zibbits/zibbit_char.h"

#include <cctype>
#include <charconv>

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/zone/zone_steal.h"

namespace Lunvik {
namespace {

constexpr float SettlingTime = 0.1f;  // seconds, of real time, before a fresh copy reads its row

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Tries every type in turn. An empty optional keeps "not found" apart from type 0, which is a
// valid match.
std::optional<LVZibbitType> ParseIgnoringCase(std::string_view name) {
    const std::string wanted = Lower(name);
    for (int number = 0; number < LVZibbitCount; ++number) {
        const auto type = static_cast<LVZibbitType>(number);
        if (Lower(EnumName(type)) == wanted) return type;
    }
    return std::nullopt;
}

ZoneSteal* Zone() {
    const auto controller = GameControllerZibbit::Instance();
    return controller && controller->_mapManager ? controller->_mapManager->zoneSteal.Get() : nullptr;
}

}  // namespace

void ZibbitChar::OnEnable() {
    // A copy from the pool comes back as its last owner left it: seated, out of reach, shrunk.
    stopCooldown = isBeingCarried = isSpawnedInSlot = false;
    // Forgotten so that a later ZibbitDropSlot does not clear a slot from the copy's earlier life.
    originalSlot = nullptr;
    originalSlotBot = nullptr;
    triggerCollider->SetEnabled(true);
    transform().SetLocalScale(1);
    cooldownTime = currentCooldown = GameManager02::Instance()->gameConfig.TimeDie;
    // No countdown value equals -1, so the next update is sure to redraw the label.
    lastCooldownDisplay = -1;
    // Delayed so that whoever took the copy from the pool can set its type and flags first;
    // SetInfor reads both.
    Run(AfterSettling([this] { SetInfor(); }));
}

// Unscaled time lets the wait finish even while game time is stopped. The step is taken by value,
// so the coroutine owns it after the caller has returned.
Task ZibbitChar::AfterSettling(std::function<void()> step) {
    co_await UnscaledSeconds(SettlingTime);
    step();
}

void ZibbitChar::MarkWild(bool wild) {
    object().SetTag(wild ? fmt::format("Wild{}", GetRarity()) : std::string(Tags::Zibbit));
}

void ZibbitChar::SetInfor() {
    const auto manager = GameManager02::Instance();
    if (!manager) return Log::Info("[SetInfor] Zibbit data is null!");
    const auto& rows = manager->tables.rawLVZibbitData.rawLVZibbits;
    const int index = static_cast<int>(type);
    // For a type without a row, the data, label and tag stay as they were.
    if (index < 0 || index >= std::ssize(rows)) {
        return Log::Info("[SetInfor] Zibbit index out of range: {}, Count = {}", index, rows.size());
    }
    data = rows[index];
    dollar = data.Dolar;
    strength = data.Strength;
    outline->SetEnabled(false);
    SetText();
    // The collider test covers a rival's slot: SpawnSlotBot disables the collider but leaves
    // isSpawnedInSlot false, and without this test such a zibbit would be tagged wild again.
    MarkWild(!isSpawnedInSlot && !isBeingCarried && triggerCollider->enabled());
}

// Looks the row up by type instead of using data, so the answer is right before SetInfor has run.
// With no manager or no row it falls back to Common.
RarityType ZibbitChar::GetRarity() const {
    const auto manager = GameManager02::Instance();
    const auto* row = manager ? manager->tables.rawLVZibbitData.Row(static_cast<int>(type)) : nullptr;
    return row ? row->RarityType : RarityType::Common;
}

void ZibbitChar::SetText() {
    const auto& config = GameManager02::Instance()->gameConfig;
    // Both label writers use these cached strings along with data; drawn before this has run, a
    // label would show stale or empty values.
    nameColor = config.VariantColor(data.VariantType);
    rarityColor = config.RarityColor(data.RarityType);
    moneyText = BigNumberExtension::ToReadableString(data.Dolar, 1);
    if (isSpawnedInSlot) return DrawSlotLabel();
    DrawWildLabel(fmt::format("{}", cooldownTime));
}

// A countdown of "12" becomes "12s"; an empty one drops the "s" too and leaves the line blank.
void ZibbitChar::DrawWildLabel(std::string_view countdown) {
    infoTxt->SetText(fmt::format(
        "<color={}>{}</color>\n<color={}>{}</color>\n<color=yellow>{}</color>\n<color=#EE82EE>{}{}</color>\n",
        nameColor, data.Name, rarityColor, EnumName(data.RarityType), strength, countdown,
        countdown.empty() ? "" : "s"));
    strengthTxt->SetText(fmt::format("{}", strength));
    // Over a load held overhead the badge would stand at the top of the screen, among the counters: its number is
    // on the label, and the slow-down has been felt.
    strengthGo->SetActive(!isBeingCarried);
}

void ZibbitChar::DrawSlotLabel() {
    infoTxt->SetText(fmt::format("<color={}>{}</color>\n<color={}>{}</color>\n<color=yellow>{}/s</color>\n", nameColor,
                                 data.Name, rarityColor, EnumName(data.RarityType), moneyText));
    strengthGo->SetActive(false);
}

void ZibbitChar::ShowLabel(bool shown) {
    infoTxt->object().SetActive(shown);
}

void ZibbitChar::OnUpdate() {
    if (stopCooldown) return;
    if (currentCooldown > 0) {
        currentCooldown = std::max(0.0f, currentCooldown - Time::Delta());
        // Rounded up, so 4.2 seconds left shows 5, and 0 appears once the time is really over.
        const int shown = static_cast<int>(std::ceil(currentCooldown));
        // The text is rebuilt when the whole second changes, not on every frame.
        if (shown != lastCooldownDisplay) {
            lastCooldownDisplay = shown;
            DrawWildLabel(fmt::format("{}", shown));
        }
    } else if (lastCooldownDisplay != CountdownOver) {
        // "0s" has had its frame: from now on the line is empty.
        lastCooldownDisplay = CountdownOver;
        DrawWildLabel("");
    }
}

void ZibbitChar::OnOutlineText() {
    outline->SetEnabled(true);
    ShowLabel(true);
}

// Also halts the countdown: OnUpdate returns early until OnDroppedFromPlayer or OnEnable clears
// stopCooldown.
void ZibbitChar::OffOutlineText() {
    outline->SetEnabled(false);
    ShowLabel(false);
    stopCooldown = true;
    strengthGo->SetActive(false);
}

void ZibbitChar::OnDroppedFromPlayer() {
    stopCooldown = isSpawnedInSlot = isBeingCarried = false;
    MarkWild(true);
    triggerCollider->SetEnabled(true);
    outline->SetEnabled(false);
    ShowLabel(true);
    // Forces a redraw, which replaces whatever label it had. currentCooldown is not refilled: a
    // countdown halted at 40 goes on from 40, and one that had run out gets the empty line.
    lastCooldownDisplay = -1;
    strengthGo->SetActive(true);
}

// Call this before SetNewOriginSlot. The slots cleared at the end are the ones it came from; once
// the new slot is recorded, that one would be cleared instead.
void ZibbitChar::ZibbitDropSlot() {
    MarkWild(false);
    outline->SetEnabled(false);
    triggerCollider->SetEnabled(false);
    stopCooldown = true;
    ShowLabel(true);
    DrawSlotLabel();
    if (originalSlotBot) originalSlotBot->ClearZibbit();
    if (originalSlot) originalSlot->ClearZibbit();
}

// Keeps at most one of the two owners set. If both are given the home slot wins, and if neither
// is, the old owner stays.
void ZibbitChar::SetNewOriginSlot(Ref<LVSlot> slot, Ref<LvSlotBot> botSlot) {
    if (slot) {
        originalSlot = slot;
        originalSlotBot = nullptr;
    } else if (botSlot) {
        originalSlotBot = botSlot;
        originalSlot = nullptr;
    }
}

void ZibbitChar::LoadToSlot() {
    // Set at once so that a SetInfor still waiting to settle draws the slot label, and set again
    // after the wait in case an OnEnable in between has cleared them.
    stopCooldown = isSpawnedInSlot = true;
    MarkWild(false);
    Run(AfterSettling([this] {
        stopCooldown = isSpawnedInSlot = true;
        ShowLabel(true);
        DrawSlotLabel();
    }));
}

void ZibbitChar::SpawnSlotBot() {
    stopCooldown = true;
    MarkWild(false);
    triggerCollider->SetEnabled(false);
    transform().SetLocalRotation(Yaw(180));
    // isSpawnedInSlot stays false here, so SetInfor writes a wild label; this step puts the income
    // label in its place.
    Run(AfterSettling([this] {
        stopCooldown = true;
        ShowLabel(true);
        DrawSlotLabel();
    }));
}

void ZibbitChar::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player) || isSpawnedInSlot || isBeingCarried) return;
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return;
    auto& action = controller->PlayerAction();
    if (!action.CanInteract()) return;
    // The target is recorded outside the zone too, without outline or button.
    // ZoneSteal::OnTriggerEnter shows those if the player then steps in with the target still set.
    action.SetPickZibbit(this);
    if (const auto zone = Zone(); zone && zone->Contains(controller->PlayerBody())) {
        outline->SetEnabled(true);
        Hud().stealZibbitBtn->SetActive(true);
    }
}

// A thrown or stunned player may leave the reach too: whatever it was offered goes with the exit.
void ZibbitChar::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player) || isSpawnedInSlot || isBeingCarried) return;
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return;
    auto& action = controller->PlayerAction();
    // Reaches can overlap: after walking from one zibbit into the next, leaving the first must not
    // cancel the offer of the second. A zibbit already being stolen is left alone as well.
    if (action.zibbitChar != this || action.stealing) return;
    action.ClearPickZibbit();
    Hud().stealZibbitBtn->SetActive(false);
    outline->SetEnabled(false);
}

// Brings the accepted spellings to the one used in type names: " DIAM " is trimmed, lowered to
// "diam" and returned as "Diamond". An empty result means the word is no variant.
std::string ZibbitChar::NormalizeRarity(std::string_view word) {
    std::string trimmed(word);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.erase(0, 1);
    const std::string lower = Lower(trimmed);
    if (lower == "gold" || lower == "golden") return "Golden";
    if (lower == "diamond" || lower == "diamon" || lower == "diam") return "Diamond";
    if (lower == "rainbow") return "Rainbow";
    return "";
}

std::string ZibbitChar::TypeWords(std::string_view name) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = name.find('_', start);
        // When no further "_" is found, the length is npos and the last part runs to the end of
        // the name.
        parts.push_back(name.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() < 2) return {};
    std::string candidate(parts[1]);
    if (parts.size() > 2) {
        // "prefix_Base_gold" gives "Base_Golden". A third part that names no variant is dropped,
        // so "prefix_Base_02" gives "Base"; parts after the third are ignored.
        if (const std::string rarity = NormalizeRarity(parts[2]); !rarity.empty()) candidate += "_" + rarity;
    }
    return candidate;
}

LVZibbitType ZibbitChar::ParseZibbitTypeFromName(std::string_view name) {
    std::string candidate = TypeWords(name);
    if (candidate.empty()) return {};
    if (const auto type = ParseIgnoringCase(candidate)) return *type;
    // The second try ignores hyphens and spaces, so "Tim-Cheese" can match TimCheese. Underscores
    // stay, since they separate the variant.
    std::erase_if(candidate, [](char c) { return c == '-' || c == ' '; });
    if (const auto type = ParseIgnoringCase(candidate)) return *type;
    Log::Warning("[ZibbitTag] Không parse được '{}' -> '{}'", name, candidate);
    // Failure returns the value 0, which a successful match can also return; callers cannot tell
    // the two apart.
    return {};
}

void LvModelZibbit::ChangeType(std::string_view name) {
    std::string text(name);
    const auto underscore = text.find('_');
    // Without an underscore, find gives npos and the whole name is taken, so a plain "17" works
    // too.
    const std::string number = text.substr(0, underscore);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the whole part: for "17x_Name" parsing stops at the x, and the name is
    // rejected. "-3_Name" does parse and is turned away by the range check below.
    if (error != std::errc{} || end != number.data() + number.size() || number.empty()) {
        type = {};
        return Log::Warning("[ZibbitTag] Không đọc được ID từ tên object: '{}'", name);
    }
    if (value < 0 || value >= LVZibbitCount) {
        type = {};
        return Log::Warning("[ZibbitTag] ID '{}' không tồn tại trong LVZibbitType", value);
    }
    type = static_cast<LVZibbitType>(value);
}

}  // namespace Lunvik
