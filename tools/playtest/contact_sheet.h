#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "tools/playtest/command.h"

namespace Playtest {

/// A picture, or a recipe that adds widgets to the cell's rectangle, with its name below.
struct SheetCell {
    std::string name;
    Sprite picture;
    std::function<void(Object& cell)> recipe;
};

/// Gives the screen another size for as long as it lives.
class ScreenSize {
public:
    explicit ScreenSize(glm::ivec2 pixels);
    ScreenSize(const ScreenSize&) = delete;
    ~ScreenSize();

private:
    glm::ivec2 usual;
};

/// Lays the cells out in a grid on a screen that is just large enough, saves that as a PNG and answers with their
/// count.
void ShootSheet(Session& session, const std::vector<SheetCell>& cells, const std::string& file, Answer& answer,
                glm::ivec2 cellPixels = {160, 160});

}  // namespace Playtest
