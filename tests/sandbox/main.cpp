#include "engine/main_loop.h"
#include "tests/sandbox/sandbox.h"
#include "tools/playtest/playtest.h"

// `zibbits-sandbox --window` opens it to be played by hand; with any other arguments it is the playtest tool.
int main(int count, char** arguments) {
    if (count == 2 && std::string_view(arguments[1]) == "--window") {
        return Engine::RunGame({.title = "Sandbox", .saveFolder = "zibbits-sandbox", .launch = Sandbox::Launch});
    }
    return Playtest::Main({arguments, arguments + count}, Sandbox::Launch);
}
