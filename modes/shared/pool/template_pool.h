#pragma once

#include <functional>
#include <map>

#include "engine/platform/log.h"
#include "modes/shared/shared.h"

namespace Shared {

/// An active copy of the template from its pool, at that pose in the world.
Object& TakeFromPool(const AnyTemplate& source, Vec3 position, Quat rotation = {}, Ref<Transform> parent = {});

/// Detaches a copy and gives it back to the pool that it came from; one that came from none is destroyed.
/// Harmless for an empty `Ref` and for a copy that is back already.
void ReturnToPool(Ref<Object> copy);

/// Destroys a copy at once; a pool that holds it lets go of it first.
void DestroyNow(Ref<Object> copy);

inline void ReturnToPool(Ref<Component> part) {
    if (part) ReturnToPool(Ref(part->object()));
}

/// A family of templates, one for each key, whose copies are recycled. A template is made when it is first needed.
///
///     TemplatePool<CharacterType, Player> players;
///     players = PlayerTemplate;  // any function from a key to a `Template<Player>`
///     const auto player = players.Take(skin, spawnPoint);
///     ReturnToPool(player);
template <class Key, class T>
class TemplatePool {
public:
    /// Gives an empty template for a key that has none.
    using Source = std::function<Template<T>(Key)>;

    TemplatePool() = default;
    explicit TemplatePool(Source source) : source(std::move(source)) {}

    /// Gives it its recipe, in place of the one it had and the templates made with that.
    template <std::invocable<Key> Recipe>
        requires std::convertible_to<std::invoke_result_t<Recipe&, Key>, Template<T>>
    TemplatePool& operator=(Recipe recipe) {
        source = std::move(recipe);
        templates.clear();
        return *this;
    }

    bool Has(Key key) { return static_cast<bool>(TemplateOf(key)); }

    /// The pose is in the world. A key without a template logs an error and gives nothing.
    Ref<T> Take(Key key, Vec3 position, Quat rotation = {}, Ref<Transform> parent = {}) {
        if (!Check(key)) return {};
        return TakeFromPool(TemplateOf(key), position, rotation, parent).template Find<T>();
    }

    /// The same for one that sits right on its holder, as a thing in a hand does.
    Ref<T> TakeInto(Key key, Ref<Transform> holder) {
        const auto copy = Take(key, holder->position(), holder->rotation(), holder);
        if (copy) copy->transform().SetLocalScale(1);
        return copy;
    }

    /// The same for a new copy that belongs to no pool.
    Ref<T> Copy(Key key, const Placement& placement = {}) {
        if (!Check(key)) return {};
        return TemplateOf(key).Instantiate(placement);
    }

    const Template<T>& TemplateOf(Key key) {
        auto entry = templates.find(key);
        if (entry == templates.end()) entry = templates.emplace(key, source ? source(key) : Template<T>{}).first;
        return entry->second;
    }

private:
    bool Check(Key key) {
        if (Has(key)) return true;
        if constexpr (NamedEnum<Key>) {
            Log::Error("No template for {}", key);
        } else {
            Log::Error("No template for {}", static_cast<int>(key));
        }
        return false;
    }

    Source source;
    std::map<Key, Template<T>> templates;
};

}  // namespace Shared
