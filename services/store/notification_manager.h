#pragma once

#include <string>

#include "core/singleton.h"

/// Where a push-message service delivers. Nothing does in a build without a network.
struct PushChannel : Core::Owner {
    Core::Signal<std::string> tokenReceived;
    Core::Signal<std::string> messageReceived;
};

/// Subscribes the game to push messages. They are for the system to show: the game has no use for them.
class NotificationManager : public Core::Singleton<NotificationManager> {
public:
    static constexpr Core::SingletonAttribute Attribute{"NotificationManager", true};

    Core::Ref<PushChannel> service;

private:
    void OnStart() override {
        service->tokenReceived.Add(this, [](const std::string&) {});
        service->messageReceived.Add(this, [](const std::string&) {});
        Core::Log::Info("The push-message service is hooked up");
    }
};
