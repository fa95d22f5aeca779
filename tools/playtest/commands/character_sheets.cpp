/*
 * Draws contact sheets of skins, items, guards and clip poses, one sheet for each command. A
 * command gathers cells, each a label with a picture, and passes them to ShootSheet with the file
 * name taken from the arguments. Three of them share Cells, which makes the pictures from names
 * through an icon function, while the poses are portraits of a stage built for the purpose.
 */
#include "art/characters/rig.h"
#include "art/items/item.h"
#include "engine/render/portrait.h"
#include "tools/playtest/contact_sheet.h"

namespace Playtest {
namespace {

constexpr glm::ivec2 CellPixels{200, 200};

template <class Icon>
std::vector<SheetCell> Cells(const std::vector<std::string>& names, Icon icon) {
    std::vector<SheetCell> cells;
    for (const std::string& name : names) cells.push_back({name, icon(name)});
    return cells;
}

void SheetSkins(Session& session, Arguments& arguments, Answer& answer) {
    ShootSheet(session, Cells(Art::SkinNames(), Art::SkinIcon), arguments.Text(), answer, CellPixels);
}

void SheetItems(Session& session, Arguments& arguments, Answer& answer) {
    ShootSheet(session, Cells(Art::ItemNames(), Art::ItemIcon), arguments.Text(), answer, CellPixels);
}

void SheetGuards(Session& session, Arguments& arguments, Answer& answer) {
    std::vector<std::string> names;
    // Ordinary guards come in order of rank, and the special one is added last.
    for (int rank = 0; rank < Art::GuardRanks; ++rank) names.push_back(Art::GuardSkin(rank));
    names.emplace_back(Art::SpecialGuardSkin);
    ShootSheet(session, Cells(names, Art::SkinIcon), arguments.Text(), answer, CellPixels);
}

/// Three moments of every clip, with a slap in hand.
void SheetPoses(Session& session, Arguments& arguments, Answer& answer) {
    // One fixed frame for all the poses, so that figures can be compared in size and place from
    // cell to cell.
    const PortraitSettings view{.yaw = -50, .frame = Bounds{{-0.7f, 0, -0.7f}, {0.7f, 2.4f, 1.1f}}};
    std::vector<SheetCell> cells;
    for (const auto& [name, clip] : Art::Rig::Clips().clips) {
        for (const float share : {0.05f, 0.3f, 0.55f}) {
            // A clip of 2 seconds is shown at 0.10, 0.60 and 1.10.
            const float time = clip.length * share;
            // Captures by copy, so the recipe does not depend on the loop's variables.
            const auto recipe = [name, time](Object& stage) {
                Art::Character& character = Art::AddCharacter(stage, "Default");
                Art::AddItem(*character.rightHand, "NormalSlap");
                Art::Rig::Strike(character.object(), name, time);
            };
            cells.push_back({fmt::format("{} {:.2f}", name, time), Portrait(recipe, view)});
        }
    }
    // The file name is read last, so a missing one is noticed after the cells have been made.
    ShootSheet(session, cells, arguments.Text(), answer);
}

}  // namespace

Commands CharacterSheetCommands() {
    return {{"sheet skins", "FILE", SheetSkins},
            {"sheet items", "FILE", SheetItems},
            {"sheet guards", "FILE", SheetGuards},
            {"sheet poses", "FILE", SheetPoses}};
}

}  // namespace Playtest
