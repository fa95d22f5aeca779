#pragma once

#include "services/local/local_analytics.h"
#include "services/services.h"
#include "tests/support/engine_test.h"

namespace Core {

class ServicesTest : public EngineTest {
protected:
    /// Adds the services as the game does. `adjust` may change their settings before they wake.
    void Launch(const std::function<void()>& adjust = [] {}) {
        Build([&] {
            AddServices(Scenes::Current());
            adjust();
        });
    }

    /// The events since the last call, as "name:key=value name ...", with quotes round the values that are texts.
    static std::string Sent(LocalAnalytics& service = PerRun<LocalAnalytics>()) {
        std::vector<std::string> events;
        for (const auto& event : service.events.Take()) {
            std::string& text = events.emplace_back(event.name);
            for (const auto& [name, value] : event.parameters) {
                const auto shown = std::visit([](const auto& each) { return fmt::to_string(each); }, value);
                text += fmt::format(":{0}={2}{1}{2}", name, shown, value.index() == 0 ? "'" : "");
            }
        }
        return fmt::to_string(fmt::join(events, " "));
    }
};

}  // namespace Core
