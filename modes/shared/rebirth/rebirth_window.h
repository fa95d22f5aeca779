#pragma once

#include "art/ui/theme.h"
#include "modes/shared/shared.h"

namespace Shared {

/// What the player has now, or would have after a rebirth.
struct RebirthCard {
    Ref<Object> root;
    Ref<Text> title, bonus;
};

struct RebirthWindow {
    RebirthCard current, next;
    Art::Theme::BarParts savings;  // towards the price
    Ref<Button> cash, video, close;
};

/// Two cards over the price and the two ways to be reborn. `videoTerms` says, under its button, what the video gives,
/// and `cashTerms` what paying cash costs besides.
RebirthWindow AddRebirthWindow(Object& panel, std::string_view videoTerms,
                               std::string_view cashTerms = "Your speed starts over");

inline std::string RebirthTitle(int level) {
    return fmt::format("重生 #{}", level);
}

/// Lets the bar run to the share of the cost that the cash covers.
void ShowSavings(Image& fill, double cost, double cash, float seconds);

}  // namespace Shared
