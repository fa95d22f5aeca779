/*
 * Turns three lists of creatures into the table of zibbits, giving each variant the fixed number
 * under which it is saved. ReadZibbits checks the lists first, then passes each creature and
 * variant to a Builder, which refuses repeats, applies the variant's rule and finally sorts the
 * rows. Numbers come from a creature's position in its list, so reordering a list would change
 * what saved collections mean. The length checks do not notice a reordering.
 */
#include "modes/quarrow/data/zibbits.h"

#include <set>

#include "modes/shared/names.h"

namespace Quarrow {
namespace {

// The numbers are the bits of the saved collection. Creatures are only ever added at the end of their list, so these
// blocks are fixed: four variants each from 1, the cursed ones of those from 189 (the last creature's first), five
// variants each from 236, and single creatures from 1000.
constexpr int FourVariantsFirst = 1;
// 47 creatures of four variants fill 1 to 188, and their cursed ones fill 189 to 235. A 48th
// creature would start at 189, which is taken.
constexpr int FourVariantsCount = 47;
constexpr int CursedFirst = 189;
constexpr int FiveVariantsFirst = 236;
constexpr int FiveVariantsCount = 3;
constexpr int SingleFirst = 1000;
constexpr int SingleCount = 34;

// The order is part of the numbering: the third creature gets 9 for Normal, 10 for Golden, 11 for
// Diamond and 12 for Rainbow.
constexpr VariantType FourVariants[] = {VariantType::Normal, VariantType::Golden, VariantType::Diamond,
                                        VariantType::Rainbow};

struct Creature {
    std::string name;
    RarityType rarity{};
};

/// The list, which must be as long as its block and name creatures that can be drawn.
std::vector<Creature> ReadCreatures(const Data& list, int count) {
    const std::vector<Data> items = list.Items();
    if (std::ssize(items) != count) list.Fail(fmt::format("the list holds {} creatures, not {}", items.size(), count));
    std::vector<Creature> creatures;
    for (const Data& item : items) {
        const Data name = item["name"];
        const auto base = name.As<std::string>();
        if (std::ranges::find(Art::ZibbitNames(), base) == Art::ZibbitNames().end()) {
            name.Fail(fmt::format("there is no picture of '{}'", base));
        }
        creatures.push_back({base, item.Get<RarityType>("rarity")});
    }
    return creatures;
}

// Collects the rows of all three lists, so that a clash between lists is noticed as well as one
// within a list.
class Builder {
public:
    explicit Builder(const Data& variants) : variants(variants) {}

    void Add(int number, const Creature& creature, VariantType variant, const Data& source) {
        const Data rule = variants[EnumName(variant)];
        // Both the number and the pair of name and variant must be new. Each list gives its
        // creatures a Normal variant, so a name that stands in two lists is caught here.
        if (!numbers.insert(number).second || !looks.emplace(creature.name, variant).second) {
            source.Fail(fmt::format("'{}' is listed twice", creature.name));
        }
        const int rarity = static_cast<int>(creature.rarity) + rule.Get<int>("rarityStep");
        const auto last = static_cast<int>(EnumValues<RarityType>().back());
        const auto look = Art::ZibbitLook{creature.name, static_cast<Art::ZibbitVariant>(variant)};
        // The variant's step moves the rarity up or down, and the clamp keeps it within the enum:
        // a creature of the highest rarity with a step of 1 stays at the highest.
        rows.push_back({.ID = number,
                        .ZibbitType = static_cast<ZibbitType>(number),
                        .RarityType = static_cast<RarityType>(std::clamp(rarity, 0, last)),
                        .Name = rule.Get<std::string>("prefix") + Shared::Spaced(creature.name),
                        .look = look});
    }

    RawQWZibbitData Finish() {
        // Cursed rows are added between the others, as in 1, 2, 3, 4, 190, 5, so the rows need
        // sorting by ID. They are then moved out, which ends the builder's use.
        std::ranges::sort(rows, {}, &RawQWZibbit::ID);
        return {{}, std::move(rows)};
    }

private:
    // Held by value, because ReadZibbits passes in a temporary.
    const Data variants;
    std::vector<RawQWZibbit> rows;
    std::set<int> numbers;
    std::set<std::pair<std::string, VariantType>> looks;
};

}  // namespace

std::string RawQWZibbit::TypeName() const {
    return look.variant == Art::ZibbitVariant::Normal ? look.base : fmt::format("{}_{}", look.base, look.variant);
}

RawQWZibbitData ReadZibbits(const Data& file) {
    const Data creatures = file["creatures"];
    const Data fourList = creatures["fourVariants"], fiveList = creatures["fiveVariants"],
               singleList = creatures["single"];
    const auto four = ReadCreatures(fourList, FourVariantsCount);
    const auto five = ReadCreatures(fiveList, FiveVariantsCount);
    const auto single = ReadCreatures(singleList, SingleCount);

    Builder table(file["variants"]);
    // Finds the entry a row came from, so that a failure points at its place in the file.
    const auto items = [](const Data& list, int index) { return list.Items()[index]; };
    for (int index = 0; index < std::ssize(four); ++index) {
        for (int variant = 0; const VariantType type : FourVariants) {
            table.Add(FourVariantsFirst + 4 * index + variant++, four[index], type, items(fourList, index));
        }
        // The last creature's cursed variant came first, and kept its place.
        const int cursed = index == std::ssize(four) - 1 ? CursedFirst : CursedFirst + 1 + index;
        table.Add(cursed, four[index], VariantType::Cursed, items(fourList, index));
    }
    for (int index = 0; index < std::ssize(five); ++index) {
        for (int variant = 0; const VariantType type : EnumValues<VariantType>()) {
            // Here the order of VariantType itself sets the numbers: the second creature has 241
            // to 245. Reordering that enum would shift them.
            table.Add(FiveVariantsFirst + 5 * index + variant++, five[index], type, items(fiveList, index));
        }
    }
    for (int index = 0; index < std::ssize(single); ++index) {
        table.Add(SingleFirst + index, single[index], VariantType::Normal, items(singleList, index));
    }
    return table.Finish();
}

RawQWZibbitData LoadTable(TableOf<RawQWZibbitData>) {
    return ReadZibbits(Data::Load("quarrow/zibbits.json"));
}

std::string ZibbitTypeName(const RawQWZibbitData& table, ZibbitType type) {
    // None has no row, so it is answered before the lookup. A number without a row, such as 999,
    // comes back as its digits.
    if (type == ZibbitType::None) return "None";
    const RawQWZibbit* row = table.Find(type);
    return row ? row->TypeName() : std::to_string(static_cast<int>(type));
}

}  // namespace Quarrow
