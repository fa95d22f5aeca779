// Feeds the save's readers whatever a damaged or edited store can hold: every value of every kind under the keys that
// the game reads, and any other key. Whatever comes in, the readers give values the game can play with, and what they
// write back reads back the same.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/utils/base64.h"
#include "engine/platform/store.h"
#include "hub/profile/player_profile.h"
#include "hub/save/list_formats.h"
#include "hub/save/saved.h"
#include "modes/quarrow/profile/zibbit_unlock_bits.h"

namespace {

using namespace Engine;
namespace Saved = Common::Saved;
namespace Lists = Common::CommonPlayerPrefsExtension;
namespace Base64 = TessarGame::Core::Runtime::Utils::Base64;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

/// Reads the input front to back; past its end everything is zero or empty.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    bool AtEnd() const { return bytes.empty(); }

    std::uint8_t Byte() {
        if (bytes.empty()) return 0;
        const std::uint8_t byte = bytes.front();
        bytes = bytes.subspan(1);
        return byte;
    }

    template <class T>
    T Raw() {
        T value{};
        const std::size_t size = std::min(sizeof(T), bytes.size());
        std::memcpy(&value, bytes.data(), size);
        bytes = bytes.subspan(size);
        return value;
    }

    std::string Text(std::size_t length) {
        length = std::min(length, bytes.size());
        std::string text(reinterpret_cast<const char*>(bytes.data()), length);
        bytes = bytes.subspan(length);
        return text;
    }

private:
    std::span<const std::uint8_t> bytes;
};

/// The keys that loading the shared profile reads, and a few that only the modes read.
const std::vector<std::string>& KnownKeys() {
    static const std::vector<std::string> keys = [] {
        Common::CommonPlayerProfile profile;
        std::vector<std::string> found(Store::KeysRead().begin(), Store::KeysRead().end());
        for (const char* key : {"c", "r", "s_l", "m_b", "d_s", "d_c", "Gold", "b_i_h", "b_u", "latest_zibbdit", "g_l",
                                "zibbit_unlock_bits", "LeaderboardCount", "server_t", "skin_equip"}) {
            found.emplace_back(key);
        }
        return found;
    }();
    return keys;
}

void Spoil(Reader& input) {
    Store::DeleteAll();
    while (!input.AtEnd()) {
        const std::uint8_t pick = input.Byte();
        const std::string key = pick < 224 ? KnownKeys()[pick % KnownKeys().size()] : input.Text(input.Byte() % 24);
        switch (input.Byte() % 3) {
            case 0: Store::SetInt(key, input.Raw<std::int32_t>()); break;
            case 1: Store::SetFloat(key, input.Raw<float>()); break;
            default: Store::SetText(key, input.Text(input.Raw<std::uint16_t>() % 4096)); break;
        }
    }
}

void ReadEveryWay(const std::string& key) {
    const int count = Saved::Count(key);
    Require(count >= 0, "a count below zero");
    const int clamped = Saved::Int(key, 0, -7, 7);
    Require(clamped >= -7 && clamped <= 7, "an integer outside its range");
    const float ratio = Saved::Float(key, 0.5f, 0, 1);
    Require(std::isfinite(ratio) && ratio >= 0 && ratio <= 1, "a float outside its range");

    const double amount = Saved::Amount(key);
    Require(std::isfinite(amount) && amount >= 0, "an amount that is not a finite one of zero or more");
    if (const auto parsed = Saved::ParseAmount(Store::GetText(key))) {
        Require(std::isfinite(*parsed), "a parsed amount that is not finite");
        Require(Saved::ParseAmount(Saved::AmountText(*parsed)) == parsed, "an amount that does not read back");
    }

    const auto list = Saved::List(key, 6, -1);
    Require(list.size() >= 6, "a list shorter than asked for");
    const std::string name = Saved::Name(key, "Player");
    Require(!name.empty() && name.find('<') == std::string::npos && name.find('\n') == std::string::npos,
            "a name with markup or lines");
    (void)Saved::Flag(key);
    (void)Saved::UtcTime(key);
    (void)Saved::LocalTime(key);
    (void)Lists::GetListInt(key);
    (void)Lists::GetDictIntInt(key);
    (void)Lists::GetLong(key, 0);
    if (const auto bytes = Base64::Decode(Store::GetText(key))) {
        Require(Base64::Decode(Base64::Encode(*bytes)) == bytes, "Base64 that does not read back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader input({data, size});
    Spoil(input);
    const Store::Values spoiled = Store::All();
    for (const auto& [key, value] : spoiled) ReadEveryWay(key);

    // The shared profile loads, saves and loads again to the same choices.
    Common::CommonPlayerProfile profile;
    profile.Save();
    const Common::CommonPlayerProfile again;
    Require(again.CommonEquipProfile.equippedCoils == profile.CommonEquipProfile.equippedCoils,
            "equipped coils that change on a save");
    Require(again.CommonEquipProfile.slapEquip == profile.CommonEquipProfile.slapEquip,
            "an equipped slap that changes on a save");

    // The course modes' finds, kept as Base64 bits.
    Quarrow::ZibbitUnlockBits bits;
    bits.LoadBits(Quarrow::ZibbitUnlockBits::MinimumBitCapacity);
    const auto before = bits.bytes();
    bits.SaveBits();
    bits.LoadBits(Quarrow::ZibbitUnlockBits::MinimumBitCapacity);
    Require(bits.bytes() == before, "finds that change on a save");
    return 0;
}
