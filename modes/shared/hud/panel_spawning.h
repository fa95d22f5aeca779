#pragma once

#include <functional>

#include "core/ui/ui_panel.h"
#include "hub/hub.h"

/// For interface managers that make their panels on first use.
namespace Common::CommonExtensions {

template <class Panel>
Panel& InstantiatePanel(const Template<Panel>& source, Transform& parent, Vec3 localPosition = {}) {
    return source.Instantiate({.position = localPosition, .parent = parent});
}

/// When `panel` is empty, creates it, gives it the manager if it found none, and fills it.
template <std::derived_from<BaseUI> Panel, class Create>
void CheckSpawnPanel(IUiManager& manager, Ref<Panel>& panel, Create create) {
    if (panel) return;
    panel = create();
    if (!panel) return;
    if (!panel->UiElement().UIManager) panel->UiElement().UIManager = manager;
    static_cast<BaseUI&>(*panel).SetInfo();
}

}  // namespace Common::CommonExtensions

namespace Common {

/// A panel of an interface manager that is made, under the manager and filled once, the first time it is used:
/// no caller has to remember to make it first. The manager's constructor says where its template is.
///
///     UIManager::UIManager() : rebirthPanel(*this, []() -> auto& { return Pool().rebirthPanel; }) {}
///     Ui().rebirthPanel->SetInfo();
///
/// A panel that has been destroyed is made again at its next use. Without a template, using it is a fault.
/// `Panel` may be incomplete where the field is declared.
template <class Panel>
class LazyPanel {
public:
    /// Makes the panel, as `CommonExtensions::CheckSpawnPanel` takes it.
    using Create = std::function<Ref<Panel>()>;

    LazyPanel(IUiManager& manager, Create create) : manager(manager), create(std::move(create)) {}

    /// A copy of the template that `source` gives, under the manager's own object.
    template <std::derived_from<IUiManager> Manager, std::invocable Source>
        requires std::derived_from<Manager, Component> &&
                 std::convertible_to<std::invoke_result_t<Source&>, const Template<Panel>&>
    LazyPanel(Manager& manager, Source source)
        : LazyPanel(static_cast<IUiManager&>(manager), [&manager, source]() mutable {
              return Ref(CommonExtensions::InstantiatePanel<Panel>(source(), manager.transform()));
          }) {}

    LazyPanel(const LazyPanel&) = delete;
    LazyPanel& operator=(const LazyPanel&) = delete;

    Panel& Get() {
        CommonExtensions::CheckSpawnPanel(manager, panel, create);
        return *panel;
    }
    Panel& operator*() { return Get(); }
    Panel* operator->() { return &Get(); }

    /// Without making it: empty until it is first used.
    const Ref<Panel>& IfMade() const { return panel; }

private:
    IUiManager& manager;
    Create create;
    Ref<Panel> panel;
};

}  // namespace Common
