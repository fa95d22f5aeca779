/*
 * Hands the command line, program name included, and the game's launch function to the playtest
 * tool.
 */
#include "app/app.h"
#include "tools/playtest/playtest.h"

int main(int count, char** arguments) {
    return Playtest::Main({arguments, arguments + count}, App::Launch);
}
