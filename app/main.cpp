/*
 * Gives the engine its launch callback; RunGame's result is the exit code.
 */
#include "app/app.h"
#include "engine/main_loop.h"

int main() {
    return Engine::RunGame({.title = "Zibbits", .saveFolder = "zibbits", .launch = App::Launch});
}
