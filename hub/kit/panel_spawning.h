#pragma once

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

/// The same from a template, under `parent`.
template <std::derived_from<BaseUI> Panel>
void CheckSpawnPanel(IUiManager& manager, Ref<Panel>& panel, const Template<Panel>& source, Transform& parent) {
    CheckSpawnPanel(manager, panel, [&] { return Ref(InstantiatePanel(source, parent)); });
}

}  // namespace Common::CommonExtensions
