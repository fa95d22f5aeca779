/*
 * Checks how saved player data survives being written, read back and damaged. Most tests plant raw
 * values in Store, read them through the typed helpers, the shared id list or a player profile,
 * and compare. A profile takes its values from the store when it is constructed, so they have to
 * be planted first. Bad input must end in a default or be skipped, never in a failure.
 */
#include "hub/profile/player_profile.h"
#include "hub/save/saved.h"
#include "hub/save/shared_id_list.h"
#include "tests/support/engine_test.h"

namespace Common {
namespace {

using namespace CommonPlayerPrefsExtension;
using namespace std::chrono;
using Save = EngineTest;
using Ints = std::vector<int>;
using Map = std::map<int, int>;

TEST_F(Save, ListsAndMapsSkipWhatIsUnreadable) {
    // Empty text means no list at all, whereas text without one readable number gives an empty
    // list. Spaces and a single plus sign are accepted; a number too large for an int is skipped
    // like a word.
    const std::pair<const char*, std::optional<Ints>> lists[] = {
        {"", std::nullopt}, {"1,,2", Ints{1, 2}}, {" +3,abc,-4 ,+-5", Ints{3, -4}}, {"99999999999", Ints{}}};
    for (const auto& [text, list] : lists) {
        Store::SetText("k", text);
        EXPECT_EQ(GetListInt("k"), list) << text;
    }
    // Numbers are read in pairs. The first value of a repeated key wins, an odd count voids the
    // whole map, and an unreadable half costs only its own pair.
    const std::pair<const char*, Map> maps[] = {{"1,2,1,5", {{1, 2}}}, {"1,2,3", {}}, {"1,x,3,4", {{3, 4}}}};
    for (const auto& [text, map] : maps) {
        Store::SetText("k", text);
        EXPECT_EQ(GetDictIntInt("k"), map) << text;
    }
    // Saving an empty map removes the key, which still held the last text of the loop.
    SetDictIntInt("k", {});
    EXPECT_FALSE(Store::Has("k"));
}

TEST_F(Save, CashIsReadInAnyFormAndWrittenAsText) {
    // A negative amount becomes 0, but text that is no finite number gives the fallback of 7. A
    // comma is not taken for a decimal point.
    const std::pair<Store::Value, double> cases[] = {{1500, 1500}, {"1.5E+20", 1.5e20}, {2.5f, 2.5}, {"-3", 0},
                                                     {"NaN", 7},   {"1e999", 7},        {"1,5", 7},  {Infinity, 7}};
    for (const auto& [stored, amount] : cases) {
        if (const auto* whole = std::get_if<int>(&stored)) Store::SetInt("c", *whole);
        if (const auto* real = std::get_if<float>(&stored)) Store::SetFloat("c", *real);
        if (const auto* text = std::get_if<std::string>(&stored)) Store::SetText("c", *text);
        EXPECT_EQ(Saved::Amount("c", 7), amount);
    }
    Saved::SetAmount("c", 1234);
    EXPECT_EQ(Store::GetText("c"), "1234");
    // Infinity is capped on writing, so it comes back as the largest double and not as the
    // fallback.
    Saved::SetAmount("c", Infinity);
    EXPECT_EQ(Saved::Amount("c"), std::numeric_limits<double>::max());
}

TEST_F(Save, DatesHaveOneFormAndNonsenseReadsAsNone) {
    const sys_days newYear = 2026y / January / 1;
    Saved::SetUtcTime("t", newYear);
    EXPECT_EQ(Store::GetText("t"), "5250714242427387904");
    EXPECT_EQ(Saved::UtcTime("t"), newYear);

    const auto evening = local_days(2025y / March / 9) + 21h + 5min + 7s;
    Saved::SetLocalTime("t", evening);
    EXPECT_EQ(Store::GetText("t"), "2025-03-09 21:05:07");
    EXPECT_EQ(Saved::LocalTime("t"), evening);

    // Neither reader may accept these: a 30 February is not moved into March, and text after a
    // full date spoils it.
    for (const char* text : {"", "9223372036854775807", "2025-02-30 00:00:00", "2025-03-09 21:05:07 PM"}) {
        Store::SetText("t", text);
        EXPECT_FALSE(Saved::UtcTime("t") || Saved::LocalTime("t")) << text;
    }
}

TEST_F(Save, NamesLoseTheirMarkupAndStayShort) {
    // Taking <b> out of the second case would leave a new tag, so stray angle brackets go too. A
    // name with nothing left yields the fallback. The limit is 24 characters, not bytes, so the
    // multi-byte one after 23 letters is kept whole.
    const std::pair<std::string, std::string> cases[] = {{"<color=red>Pip</color>\n", "Pip"},
                                                         {"<<b>color=red>", "color=red"},
                                                         {" <b> ", "你"},
                                                         {std::string(23, 'a') + "你好", std::string(23, 'a') + "你"}};
    for (const auto& [stored, shown] : cases) {
        Store::SetText("n", stored);
        EXPECT_EQ(Saved::Name("n", "你"), shown);
    }
}

TEST_F(Save, AFlagWhoseAbsenceMeansHeldIsNotCreatedAsFalse) {
    Saved::SetFlagUnlessAbsent("d_s", false);
    EXPECT_FALSE(Store::Has("d_s"));
    Saved::SetFlagUnlessAbsent("d_s", true);
    Saved::SetFlagUnlessAbsent("d_s", false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store::GetInt("d_s", -1), 0);
}

TEST_F(Save, ASharedListKeepsTheIdsOfOtherModes) {
    Store::SetText("b_u", "1,5071,2,1,-9");
    // The predicate says which ids are this list's own. 5071 and -9 are not: they cannot be seen
    // or removed here, Clear leaves them, and Save writes them first, in their old order, before
    // the list's own 3.
    SharedIdList list("b_u", [](int id) { return id >= 0 && id < 100; });
    EXPECT_EQ(list.ids(), (Ints{1, 2, 1}));
    EXPECT_EQ(list.DistinctCount(), 2);
    EXPECT_FALSE(list.Remove(5071));
    EXPECT_FALSE(list.AddIfNew(2));
    list.Clear();
    list.Add(3);
    list.Save();
    EXPECT_EQ(Store::GetText("b_u"), "5071,-9,3");
}

TEST_F(Save, ADamagedProfileLoadsAsSomethingPlayable) {
    Store::SetInt("C_C_T", 5);
    Store::SetInt("skin_equip", 200);
    Store::SetInt("slap_equip", 256);
    Store::SetInt("I_C_C", 2);
    Store::SetText("slap_s", "0,0");
    Store::SetText("c_equip_LIST", "3,77,1");
    Store::SetText("s_v_w", "2,-5,3,2147483647");
    CommonPlayerProfile profile;
    auto& equipment = profile.CommonEquipProfile;
    // The count planted for this slap is already the largest int; one more must not turn it
    // negative.
    equipment.IncrementSlapVideoWatchedCount(SlapType::VineSlap);

    EXPECT_FALSE(profile.IsChooseCharacter);
    EXPECT_TRUE(profile.IsRemoveAds);
    EXPECT_EQ(profile.GetCharacterType(), CharacterType::Default);
    EXPECT_EQ(equipment.slapEquip, SlapType::NormalSlap);
    EXPECT_EQ(equipment.Slaps, (Ints{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The unknown 77 is dropped and the others keep their order.
    EXPECT_EQ(equipment.equippedCoils, (std::vector{CoilType::FusionCoil, CoilType::SpeedCoil}));
    EXPECT_EQ(equipment.GetSlapVideoWatchedCount(SlapType::IceSlap), 0);
    EXPECT_GT(equipment.GetSlapVideoWatchedCount(SlapType::VineSlap), 0);
}

TEST_F(Save, TogglingFallsBackToTheGendersSkinAndRefusesAFourthCoil) {
    Store::SetInt("SavedGender", 1);
    Store::SetInt("skin_equip", 14);
    Store::SetText("c_equip_LIST", "1,2,1");
    CommonPlayerProfile profile;
    profile.CommonSkinProfile.ToggleEquipSkin(CharacterType::Kitty);
    EXPECT_EQ(Store::GetInt("skin_equip"), 8);

    // Three coils are on, counting the repeated one, so another kind is refused. A kind already
    // worn is taken off instead, and only its first entry goes: 1,2,1 becomes 2,1.
    EXPECT_FALSE(profile.CommonEquipProfile.ToggleEquipCoil(CoilType::FusionCoil));
    EXPECT_TRUE(profile.CommonEquipProfile.ToggleEquipCoil(CoilType::SpeedCoil));
    EXPECT_EQ(Store::GetText("c_equip_LIST"), "2,1");
}

TEST_F(Save, AnEquippedCoilListLoadsNoMoreThanAClaimCanMake) {
    Store::SetText("c_equip_LIST", "1,2,3,1,1,1,1,1,1,1,1,1");
    CommonPlayerProfile profile;
    using enum CoilType;
    // Only the first four of the twelve entries are kept, one more than toggling allows, and a
    // repeated coil counts as an entry of its own.
    EXPECT_EQ(profile.CommonEquipProfile.equippedCoils, (std::vector{SpeedCoil, GravityCoil, FusionCoil, SpeedCoil}));
}

}  // namespace
}  // namespace Common
