#pragma once

#include <deque>

#include "core/singleton.h"

namespace TessarGame::UI {

class UIBackground;

/// What a panel needs of the manager of its interface.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    virtual void InitBackgroundQueue(int count) = 0;
    virtual Ref<UIBackground> GetBackgroundPanel() = 0;
    virtual void HideBackgroundPanel(UIBackground& background, bool instantAction) = 0;
};

/// A plain `UIBackground` of that colour that fades in and out.
AnyTemplate BackgroundTemplate(Color color = Color::Hex(0x0b1030, 0.62f));

/// The free backgrounds of one manager, first in, first out. It grows when it runs dry and never shrinks.
class BackgroundQueue {
public:
    /// Makes `count` spare backgrounds and one more.
    void Fill(const AnyTemplate& source, Object& parent, int count);

    /// Empty until the queue has been filled.
    Ref<UIBackground> Take();
    void Return(UIBackground& background, bool instantAction);

private:
    void Grow();

    AnyTemplate source;
    Ref<Object> parent;
    std::deque<Ref<UIBackground>> free;
};

/// The base of the manager of an interface: it lends backgrounds to the panels below it.
template <class T>
class UIManagerSingleton : public Core::Runtime::Singleton::Singleton<T>, public IUiManager {
public:
    bool isUseBackground = true;
    AnyTemplate background = BackgroundTemplate();  // has a `UIBackground` on its root

    void InitBackgroundQueue(int count) override {
        if (isUseBackground) backgroundQueue.Fill(background, this->object(), count);
    }

    Ref<UIBackground> GetBackgroundPanel() override { return backgroundQueue.Take(); }

    void HideBackgroundPanel(UIBackground& panel, bool instantAction) override {
        backgroundQueue.Return(panel, instantAction);
    }

protected:
    /// An override calls this one.
    void Init() override { InitBackgroundQueue(1); }

private:
    BackgroundQueue backgroundQueue;
};

}  // namespace TessarGame::UI
