#include "app/modes.h"

namespace App {

// A new mode is one line here and one row of data/hub/modes.json.
std::vector<Common::ModeRecord> Modes() {
    std::vector<Common::ModeRecord> modes;
    return modes;
}

}  // namespace App
