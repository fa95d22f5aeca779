#include "core/singleton.h"

namespace TessarGame::Core::Runtime::Singleton {
namespace {

void DestroyOtherCopies(Component& kept, bool (*isCopy)(const Component&)) {
    std::vector<Ref<Object>> others;
    Scenes::ForEachObject([&](Object& object) {
        const auto holdsCopy =
            std::ranges::any_of(object.components(), [&](const auto& each) { return isCopy(*each); });
        if (holdsCopy && !kept.object().IsWithin(object)) others.emplace_back(object);
    });
    if (others.empty()) return;

    Log::Warning(
        "There is more than one instance of Singleton of type \"{}\". Keeping the first. Destroying the others.",
        TypeName(typeid(kept)));
    for (const auto& other : others) {
        if (other) other->DestroyNow();
    }
}

}  // namespace

void SingletonBase::Settle(Ref<SingletonBase>& instance, bool (*isCopy)(const Component&), bool survivesLoads) {
    if (instance && instance != this) {
        SetEnabled(false);  // it was never set up, so it must not run in the frame that it has left
        object().Destroy();
        return;
    }
    instance = this;
    DestroyOtherCopies(*this, isCopy);
    if (survivesLoads) object().KeepAcrossLoads();
    Init();
}

}  // namespace TessarGame::Core::Runtime::Singleton
