#include "tools/playtest/journal.h"

#include "engine/audio/audio.h"

namespace Playtest {

Journal::Journal() {
    Audio::Started().Add(this, [this](const AudioClip& clip) { entries.push_back({"sound", clip.name()}); });
}

bool Journal::Has(std::string_view name) const {
    return std::ranges::find(entries, name, &Entry::name) != entries.end();
}

}  // namespace Playtest
