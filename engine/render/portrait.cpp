#include "engine/render/portrait.h"

namespace Engine {
namespace {

constexpr int PageSize =
    1024;  // pixels; a page is cleared in the frame that first shows it, so a larger one is a hitch
constexpr int LargestPortrait = PageSize;
constexpr int Gap = 2;  // keeps filtering from reaching a neighbour

/// Hands out room in shelves, each of pictures of one height.
class PortraitAtlas {
public:
    std::pair<SharedTexture, glm::ivec2> Reserve(int width, int height) {
        Shelf& shelf = shelves[height];
        if (!shelf.page || shelf.next.x + width > PageSize) shelf = NewShelf(height);
        const glm::ivec2 corner = shelf.next;
        shelf.next.x += width + Gap;
        return {shelf.page, corner};
    }

private:
    struct Shelf {
        SharedTexture page;
        glm::ivec2 next;
    };

    Shelf NewShelf(int height) {
        if (!page || usedRows + height > PageSize) {
            page = MakeTexture(PageSize, PageSize);
            usedRows = 0;
        }
        return {page, {0, std::exchange(usedRows, usedRows + height + Gap)}};
    }

    std::map<int, Shelf> shelves;
    SharedTexture page;
    int usedRows = 0;
};

}  // namespace

Sprite Portrait(std::function<void(Object&)> recipe, const PortraitSettings& settings) {
    const glm::ivec2 size{settings.width, settings.height};
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestPortrait) {
        throw Fault(fmt::format("a portrait cannot be {}x{} pixels", size.x, size.y));
    }
    const auto [page, corner] = PerRun<PortraitAtlas>().Reserve(size.x, size.y);
    return {.texture = page,
            .uvMin = Vec2(corner) / float{PageSize},
            .uvMax = Vec2(corner + size) / float{PageSize},
            .portrait = std::make_shared<PortraitOrder>(std::move(recipe), settings, page, corner)};
}

}  // namespace Engine
