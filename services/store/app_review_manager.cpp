/*
 * Fetches a review token ahead of need, spends it on one prompt, and opens the store page when the
 * prompt can't be had. Each store call gets a receiver bound to a local `Answer`, and the
 * coroutine waits until that holds a value.
 */
#include "services/store/app_review_manager.h"

using namespace Core;

namespace {

constexpr std::string_view StoreLinkPrefix = "store://details?id=";
constexpr std::string_view ApplicationId = "game.zibbits";

/// Where the store's answer lands. It lives in the task that asked, so an answer to a stopped task goes nowhere.
template <class T>
struct Answer : Owner {
    Callback<T> Receiver() {
        return {this, [this](T given) { value.emplace(std::move(given)); }};
    }

    Until Arrival() {
        return Until([this] { return value.has_value(); });
    }

    std::optional<T> value;
};

}  // namespace

Task AppReviewManager::InitReview(bool force) {
    Log::Info("start init review");
    Answer<IAppStore::ReviewToken> token;
    service->RequestReviewFlow(token.Receiver());
    co_await token.Arrival();
    if (*token.value) {
        _playReviewInfo = *token.value;
        Log::Info("init review complete");
    } else if (force) {
        DirectlyOpen();
    }
}

Task AppReviewManager::LaunchReview() {
    Log::Info("Open Review");
    if (!_playReviewInfo) {
        // A preparation still waiting is given up, so that its late answer cannot set a second
        // token beside the one requested here.
        _preparing.Stop();
        co_await InitReview(true);
        // With `force` set, the failure has already opened the store page, so nothing is left to
        // do.
        if (!_playReviewInfo) co_return;
    }
    Answer<bool> launched;
    service->LaunchReviewFlow(*_playReviewInfo, launched.Receiver());
    co_await launched.Arrival();
    // The token is spent whatever the answer, so the next call requests a new one.
    _playReviewInfo.reset();
    if (!*launched.value) DirectlyOpen();
}

void AppReviewManager::DirectlyOpen() {
    service->OpenLink(fmt::format("{}{}", StoreLinkPrefix, ApplicationId));
}
