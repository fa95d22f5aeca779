/*
 * Supplies an empty table, so no commands come from here.
 */
#include "tools/playtest/contact_sheet.h"

namespace Playtest {

Commands SheetCommands() {
    return {};
}

}  // namespace Playtest
