#include "app/app.h"

#include "engine/scene/scene_loading.h"

namespace App {

void Launch() {
    Scenes::SetCatalogue({{.name = "StartUp", .index = 0, .recipe = [](Scene&) {}}});
    Scenes::Load(0, LoadMode::Single);
}

}  // namespace App
