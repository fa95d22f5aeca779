/*
 * Checks the tables for chapters, movement, skies, boosters, rival names and sprite names, both as
 * the game loads them and as read from small JSON texts. Load gives the real tables, while Read
 * takes parsed Data, which lets a test hand it a broken record. One chapter file feeds three
 * readers, for chapters, skies and movement, so ChapterFile builds a complete one around a single
 * record under test. ErrorOf turns a FatalFault into its text for comparison.
 */
#include "modes/glastor/data/tables.h"

#include "engine/base/fault.h"
#include "modes/glastor/data/sprite_collection.h"
#include "tests/support/engine_test.h"

namespace Glastor {
namespace {

using enum ChappterType;

/// The chapter file, with that record in place of C1's and five plain others.
std::string ChapterFile(std::string_view c1, std::string_view movement = R"({"speed": 8})") {
    // Doubled braces are fmt's escape for a single one. The chapters array stays open here and is
    // closed on return.
    std::string file = fmt::format(R"({{"folder": "G", "movement": {}, "chapters": [{})", movement, c1);
    // These five give no movement of their own, so they show what the file's common movement
    // yields.
    for (const char* chapter : {"C2", "C3", "C4", "C5", "C6"}) {
        file += fmt::format(R"(, {{"chapter": "{}", "title": "T", "maps": ["A"], "sky": {{"name": "meadow",
            "skyColor": "#ffffff", "equatorColor": "#ffffff", "groundColor": "#ffffff"}}}})",
                            chapter);
    }
    return file + "]}";
}

// A record that all three readers accept, for cases where the fault lies elsewhere in the file.
constexpr std::string_view PlainC1 = R"({"chapter": "C1", "title": "T", "maps": ["A", "B"], "sky": {"name": "meadow",
    "skyColor": "#ffffff", "equatorColor": "#ffffff", "groundColor": "#ffffff"}})";

// Gives the fault's message, or an empty text if the read went through. Only FatalFault is caught,
// so an exception of another type still fails the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const FatalFault& fault) {
        return fault.what();
    }
    return "";
}

using GlastorTables = EngineTest;

TEST_F(GlastorTables, EveryChapterHasItsMapsSkyAndMovement) {
    const auto chapters = ChapterData::Load();
    // Not const, because GetPlayerConfig hands out a changeable record and resets its jump and
    // move states.
    auto movement = PlayerDataConfig::Load();
    const auto skies = SceneConfigData::Load();
    // Both sets outlive the loop, so a title or map used by two different chapters is caught as
    // well as a repeat within one.
    std::set<std::string> titles, maps;
    for (const ChappterType chapter : EnumValues<ChappterType>()) {
        const ChapterUnit* unit = chapters.GetChapterUnit(chapter);
        ASSERT_TRUE(unit);
        EXPECT_TRUE(titles.insert(unit->title).second) << unit->title;
        ASSERT_FALSE(unit->maps.empty());
        for (const auto& map : unit->maps) {
            // The slash belongs to the check: without it a folder whose name merely begins with
            // the chapter's path would pass.
            EXPECT_TRUE(map.starts_with(unit->path + "/")) << map;
            EXPECT_TRUE(maps.insert(map).second) << map;
        }
        EXPECT_TRUE(skies.units.contains(chapter));
        const PlayerConfig& config = movement.GetPlayerConfig(chapter);
        // The limit holds for the two speeds together, not for each alone.
        EXPECT_LE(config.speed + config.upSpeed, PlayerConfig::TopSpeed);
        EXPECT_LE(config.jumpForce, PlayerConfig::TopJumpForce);
        EXPECT_EQ(config.flySpeed, 3);
    }
    EXPECT_EQ(chapters.GetChapterUnit(C1)->maps.front(), "Glastor/C1/Gate");
}

TEST_F(GlastorTables, AChaptersMovementIsAlwaysASingleJumpFromWalkingAndOthersFallBackToC1) {
    auto data = PlayerDataConfig::Load();
    PlayerConfig& c5 = data.GetPlayerConfig(C5);
    // These writes go through the reference into the table itself. The next GetPlayerConfig call
    // resets them in that same record, so c5 shows Single and Move without being fetched again.
    c5.jumpState = JumpState::Double;
    c5.stateMove = StateMove::ClimbRongRoc;
    EXPECT_EQ(&data.GetPlayerConfig(C5), &c5);  // shared with the player's movement
    EXPECT_EQ(c5.jumpState, JumpState::Single);
    EXPECT_EQ(c5.stateMove, StateMove::Move);

    // With its record gone, C3 gets C1's by address, not a copy. The fallback skips the reset that
    // a chapter's own record gets, which is why Move_Up survives both lookups.
    data.PlayerConfigs.erase(C3);
    data.PlayerConfigs[C1].stateMove = StateMove::Move_Up;
    EXPECT_EQ(&data.GetPlayerConfig(C3), &data.PlayerConfigs[C1]);
    EXPECT_EQ(data.GetPlayerConfig(C3).stateMove, StateMove::Move_Up);  // unchanged
}

TEST_F(GlastorTables, AChapterRecordOverridesOnlyWhatItGives) {
    // The common movement gives speed 6 and jumpForce 9, and C1 gives only jumpForce 14. C1
    // therefore ends with 6 and 14, while C2 keeps the common 9.
    const auto data = PlayerDataConfig::Read(Data::Parse(ChapterFile(R"({"chapter": "C1", "title": "T", "maps": ["A"],
        "sky": {"name": "meadow", "skyColor": "#ffffff", "equatorColor": "#ffffff", "groundColor": "#ffffff"},
        "movement": {"jumpForce": 14}})",
                                                                     R"({"speed": 6, "jumpForce": 9})"),
                                                         "chapters.json"));
    EXPECT_EQ(data.PlayerConfigs.at(C1).speed, 6);
    EXPECT_EQ(data.PlayerConfigs.at(C1).jumpForce, 14);
    EXPECT_EQ(data.PlayerConfigs.at(C2).jumpForce, 9);
}

TEST_F(GlastorTables, ABadChapterFileNamesWhatIsWrong) {
    // The readers run in turn and the first fault ends the run, so a case shows only the earliest
    // complaint.
    const auto read = [](const std::string& json) {
        return ErrorOf([&] {
            const Data file = Data::Parse(json, "chapters.json");
            ChapterData::Read(file);
            SceneConfigData::Read(file);
            PlayerDataConfig::Read(file);
        });
    };
    // The first case is sound and must give no error. Speed 15 with upSpeed 6 is refused for its
    // sum of 21, though each value alone lies within 1 to 20. The C2 record stands in C1's place,
    // ahead of the C2 that ChapterFile adds, and so makes a duplicate.
    const std::pair<std::string, std::string_view> cases[] = {
        {ChapterFile(PlainC1), ""},
        {ChapterFile(PlainC1, R"({"speed": 21})"), "field 'speed': speed should lie in 1..20"},
        {ChapterFile(PlainC1, R"({"speed": 15, "upSpeed": 6})"), "upSpeed should lie in 1..20"},
        {ChapterFile(PlainC1, R"({"jumpForce": 26})"), "jumpForce should lie in 1..25"},
        {ChapterFile(PlainC1, R"({"scale": [1, 0, 1]})"), "field 'scale': should be above 0"},
        {ChapterFile(R"({"chapter": "C2", "title": "T", "maps": ["A"]})"), "the chapter is listed twice"},
        {ChapterFile(R"({"chapter": "C7", "title": "T", "maps": ["A"]})"), "'C7' is not a known name"},
        {ChapterFile(R"({"chapter": "C1", "title": "T", "maps": []})"), "a chapter needs at least one map"},
        {ChapterFile(R"({"chapter": "C1", "title": "T", "maps": ["A"], "sky": {"name": "mars"}})"), "'mars' is no sky"},
    };
    for (const auto& [json, error] : cases) {
        const std::string found = read(json);
        if (error.empty()) {
            EXPECT_EQ(found, "");
        } else {
            // A message opens with the name given to Data::Parse, which tells the reader which
            // file to mend.
            EXPECT_TRUE(found.starts_with("chapters.json")) << found;
            EXPECT_NE(found.find(error), std::string::npos) << found;
        }
    }
    // Put together by hand, since ChapterFile always adds C2 to C6. With C1 alone, the message
    // names C2.
    const std::string missing = read(R"({"folder": "G", "movement": {}, "chapters": [)" + std::string(PlainC1) + "]}");
    EXPECT_NE(missing.find("C2 has no entry"), std::string::npos) << missing;
}

TEST_F(GlastorTables, BoostersLastTheirTimeAndTheSkipNone) {
    const auto boosters = BoosterData::Load();
    EXPECT_GT(boosters.GetBoosterTimer(BoosterType::Jetpack), 0);
    EXPECT_GT(boosters.GetBoosterTimer(BoosterType::Spring), 0);
    EXPECT_EQ(boosters.GetBoosterTimer(BoosterType::Skip), 0);
    // A value that is no listed booster gives 0 rather than a fault.
    EXPECT_EQ(boosters.GetBoosterTimer(static_cast<BoosterType>(40)), 0);

    // Refused in turn: an unknown name, None, a time of zero, and text where a number belongs.
    for (const char* json : {R"({"Rocket": 5})", R"({"None": 5})", R"({"Spring": 0})", R"({"Spring": "long"})"}) {
        EXPECT_THROW(BoosterData::Read(Data::Parse(json, "boosters.json")), FatalFault) << json;
    }
}

TEST_F(GlastorTables, RivalsAreNamedFromTheTableOrByFourDigits) {
    const auto names = RawBotNameGlasData::Load();
    ASSERT_FALSE(names.rawBotNameGlass.empty());
    const auto named = names.GetRandomBotName();
    EXPECT_TRUE(std::ranges::any_of(names.rawBotNameGlass, [&](const auto& row) { return row.name == named; }));

    // With no rows to draw from, the name is a number from 1000 to 9998. std::stoi would throw,
    // and so fail the test, on a name that does not begin with one.
    const RawBotNameGlasData none;
    for (int draw = 0; draw < 200; ++draw) {
        const int number = std::stoi(none.GetRandomBotName());
        EXPECT_GE(number, 1000);
        EXPECT_LE(number, 9998);
    }
}

TEST_F(GlastorTables, NamesAreMatchedInLowerCaseLettersAndDigits) {
    EXPECT_EQ(SpriteCollection::NormalizeString("Flash_Valentine 2!"), "flashvalentine2");
    // Accented letters are dropped, not turned into their plain forms, so only the ASCII part is
    // left.
    EXPECT_EQ(SpriteCollection::NormalizeString("Çà-ok"), "ok");
    EXPECT_EQ(SpriteCollection::NormalizeString(""), "");
}

TEST_F(GlastorTables, ASkyIsLitWithItsChaptersColours) {
    const auto skies = SceneConfigData::Load();
    const SceneConfigUnit& c4 = skies.units.at(C4);
    Environment& environment = NewObject().Add<Environment>();
    skies.ChangeSkyScene(C4, environment);
    EXPECT_EQ(environment.atmosphere.skyLight, c4.skyColor);
    EXPECT_EQ(environment.atmosphere.equatorLight, c4.equatorColor);
    EXPECT_EQ(environment.atmosphere.groundLight, c4.groundColor);

    // An unlikely value serves as a marker: if a chapter without a sky still wrote its clouds, the
    // marker would be lost.
    environment.atmosphere.clouds = 0.123f;
    skies.ChangeSkyScene(static_cast<ChappterType>(8), environment);
    EXPECT_EQ(environment.atmosphere.clouds, 0.123f);
}

}  // namespace
}  // namespace Glastor
