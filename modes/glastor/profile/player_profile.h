#pragma once

#include <optional>
#include <vector>

#include "modes/glastor/data/enums.h"
#include "modes/glastor/events.h"

namespace Glastor {

/// What the mode saves of the chapters: where each one restarts, which are won, and the advances in all.
class PlayerProfiler {
public:
    int Gold = 0;  // shown, never changed
    int Cup = 0;
    int TotalCheckPoint = 0;        // one for each advance, in any chapter; never lowered
    std::vector<int> CheckPoints;   // the saved checkpoint of each chapter, by its number
    std::vector<int> ChapterState;  // 1 for each chapter won
    GoldEvent goldEvent;            // raised with the gold whenever it is shown

    /// Reads the store. Whatever it holds gives six entries in each list.
    PlayerProfiler() { Load(); }
    void Load();

    /// Writes the store, without a flush.
    void Save() const;

    int GetCheckPoint(ChappterType chapter) const;

    /// Back to the first checkpoint. Does not save.
    void ResetCheckPoints(ChappterType chapter);

    /// Moves the chapter on to that checkpoint when it lies ahead, counting one advance however far it is; saves in
    /// every case.
    void SaveCheckPoint(ChappterType chapter, int checkpoint);

    bool IsChapterWon(ChappterType chapter) const;
    void SetChapterWon(ChappterType chapter);

private:
    /// The chapter's place in the lists; nothing for a number that is no chapter.
    static std::optional<std::size_t> Slot(ChappterType chapter);
};

}  // namespace Glastor
