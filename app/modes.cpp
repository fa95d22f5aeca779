#include "app/modes.h"

#include "modes/dravik/mode.h"
#include "modes/fendly/mode.h"
#include "modes/glastor/mode.h"
#include "modes/kelvora/mode.h"
#include "modes/lunvik/mode.h"
#include "modes/ormund/mode.h"
#include "modes/pavrel/mode.h"
#include "modes/quarrow/mode.h"
#include "modes/vannoch/mode.h"

namespace App {

// A new mode is one line here; its record names the rest.
std::vector<Common::ModeRecord> Modes() {
    std::vector<Common::ModeRecord> modes;
    // The free ones first; the rest open by videos, and the last also when its countdown ends. Both chapter entries
    // are free: either one's chapter list starts every chapter, so a lock on one alone would lock nothing.
    modes.push_back(Fendly::Mode());
    modes.push_back(Ormund::Mode());
    modes.push_back(Glastor::RuskelMode());
    modes.push_back(Glastor::Mode());
    modes.push_back(Vannoch::Mode());
    modes.push_back(Kelvora::Mode());
    modes.push_back(Lunvik::Mode());
    modes.push_back(Quarrow::Mode());
    modes.push_back(Pavrel::Mode());
    modes.push_back(Dravik::Mode());
    return modes;
}

}  // namespace App
