#include "app/modes.h"

#include "modes/fendly/mode.h"
#include "modes/kelvora/mode.h"
#include "modes/quarrow/mode.h"
#include "modes/vannoch/mode.h"

namespace App {

// A new mode is one line here; its record names the rest.
std::vector<Common::ModeRecord> Modes() {
    std::vector<Common::ModeRecord> modes;
    modes.push_back(Fendly::Mode());
    modes.push_back(Vannoch::Mode());
    modes.push_back(Kelvora::Mode());
    modes.push_back(Quarrow::Mode());
    return modes;
}

}  // namespace App
