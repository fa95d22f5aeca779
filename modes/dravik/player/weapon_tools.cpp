/*
 * Finds parts of a model by name, hides or shows them, and reads a weapon's type from its name.
 * The searches walk the tree of children below the given object and do not test that object
 * itself. Mind the two ways of matching: some look for a piece of text anywhere in the name,
 * others want the whole name.
 */
#include "modes/dravik/player/weapon_tools.h"

#include <algorithm>
#include <cctype>

namespace Dravik::WeaponTools {
namespace {

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char matters: std::tolower is undefined for negative values, which the bytes of
    // non-ASCII names can be.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

int HideBats(Object& model) {
    int hidden = 0;
    for (const Ref<Object>& child : model.children()) {
        if (Has(Lower(child->name()), "gay_bong_chay")) {
            child->SetActive(false);
            Log::Info("Đã ẩn object: {}", child->name());
            ++hidden;
        }
        // The search goes on below a hidden match too, so nested ones are also hidden and counted.
        hidden += HideBats(*child);
    }
    return hidden;
}

}  // namespace

Ormund::WeaponType TypeFromName(std::string_view name, Ormund::WeaponType current) {
    // Case matters here, unlike in HideBats: "Cosmic_Slap (1)" gives CosmicSlap, while
    // "cosmic_slap" leaves the current type.
    if (Has(name, "Infinity_Slap")) return Ormund::WeaponType::InfinitySlap;
    if (Has(name, "Cosmic_Slap")) return Ormund::WeaponType::CosmicSlap;
    if (Has(name, "gay_bong_chay")) return Ormund::WeaponType::Sword;
    return current;
}

bool IsMatchName(std::string_view name, std::string_view target) {
    const std::string lowerName = Lower(name), lowerTarget = Lower(target);
    // Accepts numbered copies and ignores case: the target "Hand" matches "hand" and "Hand (1)",
    // but not "Hand_L" or "Hand(1)".
    return lowerName == lowerTarget || lowerName.starts_with(lowerTarget + " (");
}

Ref<Object> FindChildRecursive(const Object& parent, std::string_view target) {
    for (const Ref<Object>& child : parent.children()) {
        if (IsMatchName(child->name(), target)) return child;
        // Depth first: a match deep under the first child is returned before a direct second child
        // that also matches.
        if (const auto found = FindChildRecursive(*child, target)) return found;
    }
    return {};
}

int HideGayBongChay(Object& model) {
    int hidden = HideBats(model);
    if (hidden == 0) Log::Warning("Không tìm thấy object nào gần giống 'gay_bong_chay'");
    return hidden;
}

Ref<Object> ShowFirstChildOf(Object& model, std::string_view targetName) {
    const auto part = FindChildRecursive(model, targetName);
    if (!part) {
        Log::Warning("Không tìm thấy object tên: {}", targetName);
        return {};
    }
    // The part stays switched on even if it proves to have no child and the result is empty.
    part->SetActive(true);
    if (part->childCount() == 0) {
        Log::Warning("{} không có con để add PlayerTakeDamage", part->name());
        return {};
    }
    Object& child = part->child(0);
    child.SetActive(true);
    return child;
}

}  // namespace Dravik::WeaponTools
