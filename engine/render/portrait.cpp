#include "engine/render/portrait.h"

#include <algorithm>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "engine/render/paint_ahead.h"

namespace Engine {
namespace {

constexpr int PageWidth = 2048;  // pixels
constexpr int LargestPortrait = 1024;
constexpr int Gap = 2;  // keeps filtering from reaching a neighbour

/// Hands out room in pages of one row of pictures each: a large page would take a whole frame to allocate.
class PortraitAtlas {
public:
    std::pair<SharedTexture, glm::ivec2> Reserve(int width, int height) {
        Row& row = rows[height];
        if (!row.page || row.used + width + Gap > PageWidth) row = {MakeTexture(PageWidth, height + 2 * Gap), Gap};
        return {row.page, {std::exchange(row.used, row.used + width + Gap), Gap}};
    }

private:
    struct Row {
        SharedTexture page;
        int used;  // pixels
    };

    std::map<int, Row> rows;  // by the height of their pictures
};

}  // namespace

Sprite Portrait(std::function<void(Object&)> recipe, const PortraitSettings& settings) {
    const glm::ivec2 size{settings.width, settings.height};
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestPortrait) {
        throw Fault(fmt::format("a portrait cannot be {}x{} pixels", size.x, size.y));
    }
    const auto [page, corner] = PerRun<PortraitAtlas>().Reserve(size.x, size.y);
    const Vec2 pageSize(page->width(), page->height());
    return {.texture = page,
            .uvMin = Vec2(corner) / pageSize,
            .uvMax = Vec2(corner + size) / pageSize,
            .portrait = std::make_shared<PortraitOrder>(std::move(recipe), settings, page, corner)};
}

namespace {

/// What is asked for ahead and not painted yet. It keeps no picture alive: one whose panel is gone is dropped, and
/// one asked for again is not queued twice, so that the list does not grow while nothing is drawn.
struct Ahead {
    std::deque<std::weak_ptr<PortraitOrder>> orders;
};

}  // namespace

void PaintAhead(const Sprite& sprite) {
    if (!sprite.portrait || sprite.portrait->painted) return;
    auto& orders = PerRun<Ahead>().orders;
    std::erase_if(orders, [](const auto& order) { return order.expired(); });
    const auto queued =
        std::ranges::find_if(orders, [&](const auto& order) { return order.lock() == sprite.portrait; });
    if (queued == orders.end()) orders.push_back(sprite.portrait);
}

std::shared_ptr<PortraitOrder> NextPaintedAhead() {
    auto& orders = PerRun<Ahead>().orders;
    while (!orders.empty()) {
        auto order = orders.front().lock();
        orders.pop_front();
        if (order && !order->painted) return order;
    }
    return nullptr;
}

void Repaint(const Sprite& sprite, std::function<void(Object&)> recipe) {
    if (!sprite.portrait) return;
    sprite.portrait->recipe = std::move(recipe);
    sprite.portrait->painted = false;
}

}  // namespace Engine
