/*
 * Holds eleven recipes, each a list of calls on the course builder, and the tables that pair a
 * level with its recipe and its look. The order of calls is the content: a piece starts where the
 * one before it ended, and a figure, sign or offer lands on the floor laid last, so moving a line
 * shifts what follows. A recipe opens with the start, which the rest continues from, and closes
 * with the finish, whose volume has to lie under everything laid before it. `BuildCourse` picks
 * recipe and look by the same formula.
 */
#include "art/ui/hues.h"
#include "modes/quarrow/content/content.h"
#include "modes/quarrow/content/course.h"

// The eleven courses. Each teaches its new piece on its own first, then mixes it with what came before. The base
// jump clears 10 m and 3 m up, so no gap is wider than 6 m and no step higher than 2.5 m; the hook is never needed.
namespace Quarrow {
namespace {

namespace Hue = Art::Hue;

// The gaps open from 2 to 3 to 4 m before the first staircase, and none is wider than 4.5 m. Three
// steps of 1 m, half a metre more and 1 m down put the finish 2.5 m above the start.
void Course1(Course& c) {
    c.Start("Run to the finish! Jump over the gaps.");
    c.Floor(12);
    c.Figure(0, 4);
    c.Floor(8, 6, 2);
    c.Sign("Jump!", -4, 6);
    c.Floor(8, 6, 3);
    c.Figure(-1.5f, 3);
    c.Floor(10, 6, 4);
    c.Figure(1.5f, 5);
    c.Sign("Step up!", 4, 8);
    c.Steps(3, 1, 1.5f);
    // Steps are 3 m deep by default, so 1.5 m before the end is the middle of the top one. If the
    // depth changes, this offset has to change with it.
    c.Figure(0, 1.5f);
    c.Floor(10, 6, 3, 0.5f);
    c.Figure(2, 4);
    c.Floor(8, 5, 4.5f);
    c.Figure(-1.5f, 3);
    c.Floor(12, 7, 3, -1);
    c.Figure(0, 6);
    c.Figure(2, 2);
    c.Finish();
}

void Course2(Course& c) {
    c.Start("Ladders take you up. Walk into one and push forward.");
    // Called before the first floor, so the pad goes on the start itself. The enum type of the
    // last argument decides which kind of item the variant carries: a coil, a slap or a character.
    c.Offer(3.5f, 10, CoilType::SpeedCoil);
    c.Floor(10);
    c.Figure(0, 3);
    c.Ladder(4);
    c.Figure(1.5f, 3);
    c.Floor(8, 6, 4);
    c.HookIsland(-9, 3, 4);
    c.Floor(8, 5, 4.5f, 1);
    c.Figure(0, 4);
    c.Ladder(6, 10);
    c.Figure(-1.5f, 4);
    c.Floor(10, 6, 5, -2);
    c.Figure(1.5f, 3);
    c.Steps(3, 1.5f, 2);
    c.Figure(0, 1.5f);
    c.Floor(10, 7, 4);
    c.Figure(-2, 4);
    c.Finish();
}

void Course3(Course& c) {
    c.Start("Step on a jump pad: it throws you high.");
    c.Floor(10);
    c.Figure(0, 4);
    // The plate throws 10 m up and the floor it aims at is 6 m up, which leaves 4 m to spare. The
    // base jump of 3 m would not reach that floor.
    c.LaunchPlate(6, 3);
    c.Figure(1.5f, 3);
    c.Floor(8, 6, 5);
    c.Figure(-1.5f, 4);
    c.HookIsland(10, 4, 3);
    c.Ladder(5);
    c.LaunchPlate(6, 3);
    c.Figure(0, 4);
    c.Floor(8, 5, 5.5f, -1);
    c.Figure(2, 3);
    c.Steps(4, 2, 2.5f);
    c.Figure(0, 1.5f);
    c.Floor(10, 6, 4, -3);
    c.Finish();
}

void Course4(Course& c) {
    c.Start("Moving decks carry you. Jump on when one comes near.");
    c.Offer(3.5f, 9, SlapType::InfinitySlap);
    c.Floor(10);
    c.Figure(0, 3);
    // The offset sets the path: along x the deck crosses the way, as here, and along z it follows
    // it, as with the next one. The gap given here lies before the deck, so the floor after it has
    // to pass its own; its default of 0 would leave no room there.
    c.Slider({6, 0, 0}, 2, 2.5f);
    c.Floor(8, 6, 2.5f);
    c.Figure(1.5f, 4);
    c.Floor(8, 6, 4.5f);
    c.Slider({0, 0, 5}, 2.2f, 1);
    c.Floor(8, 6, 1);
    c.Figure(-1.5f, 3);
    c.HookIsland(-10, 3, 4);
    c.Ladder(5);
    c.Figure(0, 3);
    c.Slider({-7, 0, 0}, 2.5f, 2.5f);
    c.Floor(10, 6, 2.5f);
    c.Figure(2, 5);
    c.Floor(8, 6, 5, 1);
    c.Figure(0, 3);
    c.Finish();
}

void Course5(Course& c) {
    c.Start("Red floors burn! Cross them fast or jump over.");
    c.Floor(10);
    c.Figure(0, 3);
    // Of these 14 m, 4 burn; the second strip takes 6 of 16 m on a floor 1 m narrower. Both stay
    // well inside the 10 m of a base jump, so they can be cleared without harm.
    c.Hazard(14, 4);
    c.Figure(-2, 2);
    c.Floor(8, 6, 4);
    c.Sign("These tiles drop away!", 4, 5);
    c.Crumbling(4, 2);
    c.Figure(0, 1);
    c.Floor(10, 6, 3);
    c.Hazard(16, 6, 5);
    c.Figure(1.5f, 3);
    c.HookIsland(9, 4, 8);
    c.LaunchPlate(6, 3);
    c.Figure(0, 4);
    c.Crumbling(3, 2.5f);
    c.Floor(10, 6, 3);
    c.Figure(-1.5f, 4);
    c.Finish();
}

void Course6(Course& c) {
    c.Start("Turntables spin on and on. Ride them round!");
    c.Offer(3.5f, 9, CharacterType::KeyboardHero);
    c.Floor(10);
    c.Figure(0, 3);
    c.Turntable(10, 30, 2.5f);
    c.Floor(8, 6, 2.5f);
    c.Figure(1.5f, 4);
    // The fourth argument turns the endless spin into a swing through 120 degrees. Left at 0, as
    // on the disc before, it goes round for good: at 30 degrees a second, one turn takes 12 s.
    c.Turntable(9, 45, 3, 120);
    c.Floor(8, 6, 3);
    c.Figure(-1.5f, 3);
    c.Hazard(12, 4);
    c.HookIsland(-9, 5, 6);
    c.Turntable(12, 40, 3);
    c.Floor(8, 6, 3);
    c.Figure(0, 4);
    c.Ladder(5);
    c.Figure(2, 3);
    c.Floor(10, 6, 5);
    c.Figure(0, 5);
    c.Finish();
}

void Course7(Course& c) {
    c.Start("Decks slide to and fro. Time your jump!");
    c.Floor(10);
    c.Figure(0, 3);
    c.Slider({0, 0, 5}, 2, 1);
    c.Floor(8, 6, 1, 1.5f);
    c.Figure(1.5f, 3);
    c.Floor(8, 5, 5.5f);
    c.Slider({6, 0, 0}, 2.6f, 2.5f);
    c.Floor(8, 6, 2.5f);
    c.Figure(-1.5f, 4);
    c.Hazard(14, 5);
    c.HookIsland(10, 5, 6);
    c.Slider({0, 0, 5}, 2.4f, 1);
    c.Floor(8, 6, 1, -1);
    c.Figure(0, 3);
    c.Ladder(6);
    c.Figure(0, 3);
    c.Floor(10, 6, 5.5f);
    c.Figure(2, 4);
    c.Finish();
}

void Course8(Course& c) {
    c.Start("Longer gaps ahead. Run and jump at the very edge!");
    c.Offer(3.5f, 9, CoilType::GravityCoil);
    c.Floor(10);
    c.Figure(0, 3);
    c.Floor(6, 4, 5.5f);
    // The widest gap allowed, with 1 m of climb on top, and on floors 4 m wide instead of 6.
    c.Floor(6, 4, 6, 1);
    c.Figure(0, 3);
    c.Crumbling(5, 2.5f);
    c.Floor(8, 6, 3);
    c.Figure(1.5f, 4);
    c.Hazard(18, 8);
    c.HookIsland(-10, 4, 8);
    c.Steps(4, 2.5f, 2.5f, 3, 3.5f);
    c.Figure(0, 1.5f);
    c.LaunchPlate(6, 3);
    c.Floor(6, 4, 6, -2);
    c.Figure(-1, 3);
    c.Floor(8, 5, 5);
    c.Figure(0, 4);
    c.Finish();
}

void Course9(Course& c) {
    c.Start("Spinning and sliding: keep your balance!");
    c.Floor(10);
    c.Figure(0, 3);
    c.Turntable(10, 50, 2.5f);
    // Follows the disc with no floor between, so the player jumps from one moving piece straight
    // to another.
    c.Slider({7, 0, 0}, 3, 2.5f);
    c.Floor(8, 6, 2.5f);
    c.Figure(1.5f, 3);
    c.LaunchPlate(6, 3);
    c.Turntable(9, 60, 3, 150);
    c.Floor(8, 6, 3);
    c.Figure(-1.5f, 4);
    c.HookIsland(10, 5, 4);
    c.Crumbling(4, 2.5f);
    c.Floor(8, 6, 3);
    c.Figure(0, 3);
    c.Slider({0, 0, 5}, 2.5f, 1);
    c.Floor(8, 6, 1);
    c.Figure(2, 4);
    c.Hazard(14, 6);
    c.Figure(0, 2);
    c.Finish();
}

void Course10(Course& c) {
    c.Start("Everything at once. You can do it!");
    c.Offer(3.5f, 9, SlapType::Hook);
    c.Floor(10);
    c.Figure(0, 3);
    c.Ladder(6);
    c.Floor(6, 4, 5.5f);
    c.Figure(0, 3);
    c.Slider({-7, 0, 0}, 3, 2.5f);
    c.Floor(8, 6, 2.5f);
    c.Hazard(16, 8);
    c.Figure(1.5f, 3);
    c.LaunchPlate(6, 3);
    c.Turntable(11, 55, 3);
    c.Floor(6, 5, 3);
    c.Figure(-1, 3);
    c.HookIsland(-10, 6, 4);
    c.Crumbling(5, 2.5f);
    c.Floor(8, 6, 3);
    c.Figure(0, 4);
    c.Slider({0, 0, 5}, 2.5f, 1);
    c.Floor(8, 6, 1, 1.5f);
    c.Figure(1.5f, 3);
    c.Floor(8, 5, 6);
    c.Figure(0, 3);
    c.Finish();
}

// The highest climb of all: 10 m of steps, 6 by plate, 7 by ladder, then 2 and 1 m make 26,
// against 21 m in course 3.
void Course11(Course& c) {
    c.Start("The last course! Beat the runners to the top.");
    c.Offer(3.5f, 9, CoilType::FusionCoil);
    c.Floor(10);
    c.Figure(0, 3);
    c.Steps(4, 2.5f, 2.5f, 3, 3.5f);
    c.LaunchPlate(6, 3);
    c.Figure(0, 4);
    c.Turntable(10, 60, 3, 160);
    c.Slider({7, 0, 0}, 3.2f, 2.5f);
    c.Floor(8, 6, 2.5f);
    c.Figure(-1.5f, 3);
    // Here the strip is 10 m long, the full reach of the base jump.
    c.Hazard(18, 10);
    c.Ladder(7, 10);
    c.Figure(1.5f, 4);
    c.HookIsland(10, 6, 5);
    c.Crumbling(6, 2.5f);
    c.Floor(8, 6, 3);
    c.Figure(0, 3);
    c.Slider({0, 0, 5}, 3, 1);
    c.Floor(8, 6, 1, 2);
    c.Figure(-1.5f, 3);
    c.Turntable(12, 70, 3);
    c.Floor(8, 6, 3);
    c.Figure(0, 4);
    c.Floor(8, 5, 6, 1);
    c.Figure(1.5f, 3);
    c.Finish();
}

using Recipe = void (*)(Course&);
// Row n - 1 belongs to course n, and the looks below follow the same order. Keep both tables
// equally long: with twelve recipes and eleven looks, level 13 would run recipe 1 in look 2.
constexpr Recipe Courses[] = {Course1, Course2, Course3, Course4,  Course5, Course6,
                              Course7, Course8, Course9, Course10, Course11};

// Fields go in the order of the struct: sky, floor, trim, accent, pattern, props. Three of them
// are colours in a row, so a swapped pair still compiles.
const CourseLook Looks[] = {
    {"meadow", Color::Hex(0x7ed957), Color::Hex(0xf6f2d8), Hue::Orange, Pattern::Grass, {"tree", "cloud", "rock"}},
    {"lagoon", Color::Hex(0x4fc3f7), Color::Hex(0xfff3c4), Hue::Yellow, Pattern::Tiles, {"palm", "cloud", "island"}},
    {"candy", Color::Hex(0xff9ad5), Color::Hex(0xfff0fa), Hue::Purple, Pattern::Dots, {"lollipop", "cupcake", "cloud"}},
    {"meadow", Color::Hex(0xffc14d), Color::Hex(0x7a4f2a), Hue::Teal, Pattern::Planks, {"balloon", "cloud", "tree"}},
    {"lagoon", Color::Hex(0xb7a7ff), Color::Hex(0x3d2f7a), Hue::Red, Pattern::Bricks, {"volcano", "rock", "cloud"}},
    {"candy", Color::Hex(0x5fe0c8), Color::Hex(0xffffff), Hue::Orange, Pattern::Studs, {"planet", "balloon", "cloud"}},
    {"meadow",
     Color::Hex(0xf27a54),
     Color::Hex(0xffe6c9),
     Hue::Blue,
     Pattern::Checker,
     {"lighthouse", "cloud", "pine"}},
    {"lagoon",
     Color::Hex(0x9be15d),
     Color::Hex(0x2f5d3a),
     Hue::Purple,
     Pattern::Speckle,
     {"crystal", "toadstool", "cloud"}},
    {"candy",
     Color::Hex(0x6ec6ff),
     Color::Hex(0xffffff),
     Hue::Yellow,
     Pattern::Stripes,
     {"spire", "storm_cloud", "planet"}},
    {"meadow", Color::Hex(0xffd166), Color::Hex(0x8a5a00), Hue::Red, Pattern::Tiles, {"pyramid", "cactus", "cloud"}},
    {"candy", Color::Hex(0xc48cff), Color::Hex(0xffe27a), Hue::Teal, Pattern::Checker, {"crown", "monolith", "planet"}},
};

}  // namespace

// Levels count from 1 and wrap after the last: 1 gives row 0, 11 gives row 10 and 12 gives row 0
// again. The reference points into a static table and stays valid for the rest of the run.
const CourseLook& LookOf(int level) {
    return Looks[(level - 1) % std::size(Looks)];
}

void BuildCourse(Scene& scene, int level) {
    Course course(scene, level, LookOf(level));
    Courses[(level - 1) % std::size(Courses)](course);
}

}  // namespace Quarrow
