#include "app/modes.h"

#include "modes/fendly/content/content.h"

namespace App {

// A new mode is one line here and one row of data/hub/modes.json.
std::vector<Common::ModeRecord> Modes() {
    std::vector<Common::ModeRecord> modes;
    modes.push_back(Fendly::Mode());
    return modes;
}

}  // namespace App
