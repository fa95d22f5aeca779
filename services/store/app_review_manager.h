#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"

/// All that the game asks of the store that it came from. It answers on the main thread.
class IAppStore : public Core::Owner {
public:
    /// Good for one prompt; nothing when the request failed.
    using ReviewToken = std::optional<std::string>;

    virtual void RequestReviewFlow(Core::Callback<ReviewToken> onAnswer) = 0;

    /// Answers false on an error. Whether a prompt really appears is the store's decision.
    virtual void LaunchReviewFlow(const std::string& token, Core::Callback<bool> onAnswer) = 0;
    virtual void OpenLink(const std::string& link) = 0;
};

/// Brings up the store's review prompt, or the game's store page when the prompt cannot be used.
class AppReviewManager : public Core::Singleton<AppReviewManager> {
public:
    static constexpr Core::SingletonAttribute Attribute{"AppReviewManager", true};

    Core::Ref<IAppStore> service;

    void RateAndReview() { RunRoutine(LaunchReview()); }

    /// Prepares one prompt. With `force`, a failure opens the store page.
    Core::Task InitReview(bool force);
    void DirectlyOpen();

private:
    void OnStart() override { _preparing = RunRoutine(InitReview(false)); }
    Core::Task LaunchReview();

    IAppStore::ReviewToken _playReviewInfo;
    Core::TaskHandle _preparing;
};
