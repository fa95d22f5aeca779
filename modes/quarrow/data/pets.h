#pragma once

#include "hub/tables/tables.h"
#include "modes/quarrow/data/enums.h"
#include "modes/shared/economy/unlock_type.h"

namespace Quarrow {

using Ormund::UnlockType;

/// A pet of the courses. Its price and bonuses are kept with it; nothing on the courses pays or adds them.
struct RawPet {
    Quarrow::PetType PetType{};
    Quarrow::RarityType RarityType{};
    Quarrow::UnlockType UnlockType{};
    int Price = 0;
    float ProfitBonus = 0;
    int SpeedBonus = 0;

    static RawPet Read(const Data& row);
};

/// One row for each kind of pet.
struct RawPetData : RawTable<RawPetData, RawPet, &RawPet::PetType> {
    std::vector<RawPet> rawPets;
    static constexpr auto Rows = &RawPetData::rawPets;
};
RawPetData LoadTable(TableOf<RawPetData>);

/// The rows of a file like data/quarrow/pets.json.
RawPetData ReadPets(const Data& file);

/// How often a runner would be given each kind of pet.
struct RawAIPet {
    Quarrow::PetType PetType{};
    int Rate = 0;  // weight
};

struct RawAIPetData : RawTable<RawAIPetData, RawAIPet, &RawAIPet::PetType> {
    std::vector<RawAIPet> rawAIPets;
    static constexpr auto Rows = &RawAIPetData::rawAIPets;
};

}  // namespace Quarrow
