/*
 * Packs one found flag for each zibbit type into bytes and moves them to and from the store as
 * text. `LoadBits` also sizes the array, which `SetBit` never grows, so it has to run with the
 * required count before bits are set.
 */
#include "modes/quarrow/profile/zibbit_unlock_bits.h"

#include "core/utils/base64.h"
#include "engine/platform/store.h"
#include "modes/quarrow/profile/pref_keys.h"

namespace Quarrow {

namespace Base64 = TessarGame::Core::Runtime::Utils::Base64;

int ZibbitUnlockBits::GetMaxBitIndex(const std::vector<RawQWZibbit>& rows) {
    int highest = -1;
    for (const RawQWZibbit& row : rows) highest = std::max(highest, static_cast<int>(row.ZibbitType));
    return highest;
}

int ZibbitUnlockBits::RequiredBits(const std::vector<RawQWZibbit>& rows) {
    return std::max(MinimumBitCapacity, GetMaxBitIndex(rows) + 1);
}

void ZibbitUnlockBits::LoadBits(int requiredBits) {
    // Rounds up to whole bytes: 250 bits give 257 / 8 = 32 bytes, which hold bits 0 to 255.
    const auto length = static_cast<std::size_t>((std::max(requiredBits, 0) + 7) / 8);
    const std::string text = Store::GetText(PlayerPrefKey::ZIBBIT_UNLOCK_BITS);
    unlockBits =
        text.empty() ? std::vector<std::uint8_t>{} : Base64::Decode(text).value_or(std::vector<std::uint8_t>{});
    if (unlockBits.size() < length) unlockBits.resize(length, 0);
}

void ZibbitUnlockBits::SaveBits() const {
    Store::SetText(PlayerPrefKey::ZIBBIT_UNLOCK_BITS, Base64::Encode(unlockBits));
}

bool ZibbitUnlockBits::IsBitSet(int index) const {
    // The test for a negative index is needed by itself, since -1 / 8 is 0 and would pass the
    // second one.
    if (index < 0 || index / 8 >= std::ssize(unlockBits)) return false;
    return (unlockBits[index / 8] & (1u << (index % 8))) != 0;
}

void ZibbitUnlockBits::SetBit(int index, bool value) {
    if (index < 0 || index / 8 >= std::ssize(unlockBits)) return;
    // Type 10 is bit 2 of byte 1, so its mask is 4.
    const auto mask = static_cast<std::uint8_t>(1u << (index % 8));
    if (value) {
        unlockBits[index / 8] |= mask;
    } else {
        unlockBits[index / 8] &= static_cast<std::uint8_t>(~mask);
    }
}

}  // namespace Quarrow
