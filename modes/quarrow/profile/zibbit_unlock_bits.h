#pragma once

#include <cstdint>
#include <vector>

#include "modes/quarrow/data/zibbits.h"

namespace Quarrow {

/// The zibbits found, as one bit for each type at the type's number, kept in the store as Base64 under
/// "zibbit_unlock_bits".
class ZibbitUnlockBits {
public:
    static constexpr int MinimumBitCapacity = 250;

    /// The highest type number among the rows; -1 without rows.
    static int GetMaxBitIndex(const std::vector<RawQWZibbit>& rows);

    /// Room for the larger of `MinimumBitCapacity` and one more than the highest type of the rows.
    static int RequiredBits(const std::vector<RawQWZibbit>& rows);

    /// At least room for that many bits. Text that is not Base64 counts as no save. A longer save keeps all its bytes,
    /// so that the next save writes back those of types that this table does not have.
    void LoadBits(int requiredBits);
    void SaveBits() const;

    /// False for a bit outside the set.
    bool IsBitSet(int index) const;
    /// Does nothing for a bit outside the set.
    void SetBit(int index, bool value);

    const std::vector<std::uint8_t>& bytes() const { return unlockBits; }

private:
    std::vector<std::uint8_t> unlockBits;
};

}  // namespace Quarrow
