/*
 * Reads the pet table, one row at a time, refusing None and any pet that already has a row. Unlike
 * the equipment table it need not be complete: a pet may have no row, so a lookup can come back
 * empty.
 */
#include "modes/quarrow/data/pets.h"

namespace Quarrow {

RawPet RawPet::Read(const Data& row) {
    return {.PetType = row.Get<Quarrow::PetType>("PetType"),
            .RarityType = row.Get<Quarrow::RarityType>("RarityType"),
            .UnlockType = row.Get<Quarrow::UnlockType>("UnlockType"),
            .Price = row.Get("Price", 0),
            .ProfitBonus = row.Get("ProfitBonus", 0.0f),
            .SpeedBonus = row.Get("SpeedBonus", 0)};
}

RawPetData ReadPets(const Data& file) {
    RawPetData table;
    for (const Data& item : file.Items()) {
        const RawPet row = RawPet::Read(item);
        const Data type = item["PetType"];
        if (row.PetType == PetType::None) type.Fail("None is no pet");
        if (table.Find(row.PetType)) type.Fail("the pet has a row already");
        table.rawPets.push_back(row);
    }
    return table;
}

RawPetData LoadTable(TableOf<RawPetData>) {
    return ReadPets(Data::Load("quarrow/pets.json"));
}

}  // namespace Quarrow
