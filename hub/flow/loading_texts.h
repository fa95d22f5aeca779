#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "hub/hub.h"

namespace Common {

/// Shows the texts of a loading screen in turn, two a second.
class LoadingTexts : public Component {
public:
    std::vector<std::string> loadings;  // may be empty
    Ref<Text> loadingTxt;

    void ShowFirst() { loadingTxt->SetText(loadings.empty() ? "Loading..." : loadings.front()); }

private:
    static constexpr float Interval = 0.5f;  // seconds

    void OnUpdate() override {
        timer += Time::Delta();
        if (loadings.empty() || timer <= Interval) return;
        timer = 0;
        loadingTxt->SetText(loadings[shown++ % loadings.size()]);
    }

    std::size_t shown = 0;
    float timer = 0;
};

}  // namespace Common
