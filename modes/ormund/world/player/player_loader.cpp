/*
 * Sorts the player prefabs by natural name order and publishes them to the object pool.
 * LoadAllPlayers collects them from the catalogue, then OnLoadCompleted sorts them with
 * NaturalStringComparer and refills the pool's character list. That list is read by position, so
 * the prefab names decide which character stands at which index.
 */
#include "modes/ormund/world/player/player_loader.h"

#include <cctype>

#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

// "Skin2" comes before "Skin10": the letters match, then the runs "2" and "10" differ in length, 1
// against 2. "Skin02" and "Skin2" compare equal, and the stable sort then keeps the catalogue's
// order for them.
int NaturalStringComparer::Compare(std::string_view x, std::string_view y) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (digit(x[i]) && digit(y[j])) {
            // Leading zeros do not count; then the longer run is the larger number, or the first digit that differs.
            const auto run = [&](std::string_view text, std::size_t& at) {
                while (at < text.size() && text[at] == '0') ++at;
                const std::size_t begin = at;
                while (at < text.size() && digit(text[at])) ++at;
                // A run of zeros alone gives an empty view, shorter than that of a number above
                // zero, so 0 sorts before 1.
                return text.substr(begin, at - begin);
            };
            const std::string_view a = run(x, i), b = run(y, j);
            if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
            if (const int order = a.compare(b); order != 0) return order < 0 ? -1 : 1;
            continue;
        }
        const int a = std::tolower(static_cast<unsigned char>(x[i])),
                  b = std::tolower(static_cast<unsigned char>(y[j]));
        if (a != b) return a < b ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < x.size()) return 1;
    if (j < y.size()) return -1;
    return 0;
}

void PlayerLoader::LoadAllPlayers() {
    Log::Info("Đang bắt đầu tải các Player từ CDN...");
    loadedPlayerPrefabs.clear();
    const auto found = catalogue ? catalogue(gameLabel) : std::vector<Template<pThirdPersonController>>{};
    for (const auto& prefab : found) {
        Log::Info("Đã tải thành công: {}", prefab.name());
        loadedPlayerPrefabs.push_back(prefab);
    }
    // A missing catalogue counts as an empty find; the pool's list then stays as it was.
    OnLoadCompleted(!found.empty());
}

void PlayerLoader::OnLoadCompleted(bool succeeded) {
    if (!succeeded) return Log::Error("Lỗi tải Player từ CDN. Hãy kiểm tra lại link Worker!");
    Log::Info("Xong! Đã tải tổng cộng {} Players.", loadedPlayerPrefabs.size());
    std::ranges::stable_sort(loadedPlayerPrefabs, [](const auto& a, const auto& b) {
        return NaturalStringComparer::Compare(a.name(), b.name()) < 0;
    });
    ObjectPool& pool = ObjectPool::Instance();
    pool._Characters.clear();
    for (const auto& prefab : loadedPlayerPrefabs) pool._Characters.push_back(prefab);
}

}  // namespace Ormund
