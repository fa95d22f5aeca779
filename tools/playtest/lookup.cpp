/*
 * Finds objects by name, tag or path, and the player by tag, for commands that address things in
 * the scene. Path matching works from the last part upwards through the parents.
 */
#include "tools/playtest/lookup.h"

#include "engine/ui/inspection.h"

namespace Playtest {

bool IsCalled(const Object& object, std::string_view name) {
    if (object.name() == name) return true;
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return false;
    // The last part may be a tag: `Home/Zibbit` is anything tagged so below a Home.
    const std::string_view last = name.substr(slash + 1);
    // A tag counts only after a slash; a name without one has been settled above.
    if (object.name() != last && !object.HasTag(last)) return false;
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        // Any ancestor may match the rest, so levels can be skipped: for "A/B/C", a C needs a B
        // somewhere above it, and that B an A.
        if (IsCalled(*above, name.substr(0, slash))) return true;
    }
    return false;
}

std::vector<Ref<Object>> ObjectsCalled(std::string_view name) {
    std::vector<Ref<Object>> found;
    Scenes::ForEachObject([&](Object& object) {
        // The tag is tested here as well, because IsCalled does not try a plain name as a tag.
        if (object.HasTag(name) || IsCalled(object, name)) found.emplace_back(object);
    });
    return found;
}

Object& NearestCalled(std::string_view name) {
    const auto found = ObjectsCalled(name);
    if (found.empty()) throw Failure("no active object has the name or tag '{}'", name);
    const Vec3 from = Player().position();
    return *std::ranges::min(found, {}, [from](const Ref<Object>& each) { return Distance(each->position(), from); });
}

Object& Player() {
    const auto player = Scenes::FindWithTag("Player");
    if (!player) throw Failure("there is no player");
    return *player;
}

bool IsTextVisible(std::string_view text) {
    return std::ranges::any_of(Inspection::Texts(), [text](const auto& shown) { return Contains(shown.text, text); });
}

}  // namespace Playtest
