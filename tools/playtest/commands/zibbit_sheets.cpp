/*
 * Registers two commands that photograph creature icons for a contact sheet: one icon per
 * creature, or one per creature and variant. Both read the file name first and then let the
 * remaining arguments choose the creatures, so the order of these reads is the order on the
 * command line.
 */
#include "art/zibbits/zibbit.h"
#include "tools/playtest/contact_sheet.h"

namespace Playtest {
namespace {

constexpr int CreaturePixels = 256;

/// Every creature, or COUNT of them from the FIRST on.
std::span<const std::string> ChosenNames(Arguments& arguments) {
    const std::span<const std::string> all = Art::ZibbitNames();
    if (arguments.IsEmpty()) return all;
    // FIRST counts from zero. Both numbers are clamped, since a span may not be cut beyond its
    // end: of 10 names, FIRST 8 and COUNT 5 give the last two, and FIRST 12 gives none, which
    // ShootSheet refuses.
    const auto rest = all.subspan(std::min(arguments.Number<std::size_t>(), all.size()));
    return rest.first(std::min(arguments.Number<std::size_t>(), rest.size()));
}

void ShootCreatures(Session& session, Arguments& arguments, Answer& answer) {
    const std::string file = arguments.Text();
    std::vector<SheetCell> cells;
    for (const std::string& name : ChosenNames(arguments))
        cells.push_back({name, Art::ZibbitIcon({name}, CreaturePixels)});
    ShootSheet(session, cells, file, answer, glm::ivec2(CreaturePixels));
}

void ShootVariants(Session& session, Arguments& arguments, Answer& answer) {
    const std::string file = arguments.Text();
    std::vector<SheetCell> cells;
    for (const std::string& name : ChosenNames(arguments)) {
        for (const auto variant : EnumValues<Art::ZibbitVariant>()) {
            // The normal variant carries the creature's name and the others their own, so a
            // creature's name marks its cells in the run.
            cells.push_back(
                {variant == Art::ZibbitVariant::Normal ? name : EnumName(variant), Art::ZibbitIcon({name, variant})});
        }
    }
    ShootSheet(session, cells, file, answer);
}

}  // namespace

Commands ZibbitSheetCommands() {
    return {{"sheet zibbits", "FILE [FIRST COUNT]", ShootCreatures},
            {"sheet variants", "FILE [FIRST COUNT]", ShootVariants}};
}

}  // namespace Playtest
