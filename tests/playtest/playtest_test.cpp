/*
 * Drives the playtest commands on the sandbox scene and checks their answers, their failures and
 * the touches they make. Play() runs a whole script in a session of its own and collects the
 * answers, which suits tests that only compare output. The test of the fingers keeps its session
 * instead, because it has to change the scene between commands and call Hands directly.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/ui/animated_element.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "tests/sandbox/sandbox.h"
#include "tools/playtest/command.h"
#include "tools/playtest/hands.h"

namespace Playtest {
namespace {

/// The answer to each line of a script that is played on the sandbox.
std::vector<Answer> Play(std::string_view script, std::uint64_t seed = 1) {
    Session session({.seed = seed, .screenSize = {640, 360}, .launch = Sandbox::Launch});
    std::vector<Answer> answers;
    for (const std::string_view line : Split(script, ';')) {
        // A line that holds only a comment gives no answer, so the answers can be fewer than the
        // lines and their indices do not match the script's.
        if (const auto answer = Execute(session, line)) answers.push_back(*answer);
    }
    return answers;
}

// The recorded plays show that commands succeed. They would show nothing if commands could not fail.
TEST(Playtest, SaysWhyACommandFails) {
    // Each script is paired with a part of the error that its last command must give. In the case
    // with 1e30, the value is stored as text, so comparing it with 5 fails although it reads like
    // a number.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"wait 1 2", "too many"},
        {"wait soon", "not a fitting number"},
        {"set a int 1.5", "not a fitting number"},
        {"clock 1e30", "a century"},
        {"key Banana down", "no key"},
        {"tap \"List", "quote"},
        {"tap Close", "no button"},
        {"tap List; tap Jump", "covered by 'Shelf'"},
        {"tap List; stick 0 1", "no joystick"},
        {"tap Broken", "fault:"},
        {"expect text Nowhere", "not there"},
        {"expect no-text Jump", "is there"},
        {"set a text 1e30; expect key a < 5", "holds 1e30"},
        {"set a text b; expect key a c", "holds b"},
        {"until near 5 0 0 1 0.5", "after 0.5 s the player is at"},
        {"goto 0 30 0 2", "from the goal"},
        {"goto Nobody", "no active object"},
    };
    for (const auto& [script, reason] : cases) {
        // Only the last answer counts; commands before it set the scene, as when List is tapped so
        // that Shelf covers Jump. A last command that succeeds yields "none", which matches no
        // reason in the table.
        const std::string error = Play(fmt::format("launch; {}", script)).back().value("error", "none");
        EXPECT_NE(error.find(reason), std::string::npos) << script << ": " << error;
    }
}

TEST(Playtest, ReadsQuotesAndComments) {
    const auto answers =
        Play(R"(# nothing; set "a b" text "#1 \"x\"" # the rest; get "a b"; set f float 0.1; get f; get c)");
    // Six lines give five answers, as the first is a comment. The set of "a b" is answers[0], so
    // the three gets are at 1, 3 and 4.
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[1].dump(), R"({"ok":true,"type":"text","value":"#1 \"x\""})");
    EXPECT_EQ(answers[3].dump(), R"({"ok":true,"type":"float","value":0.1})");
    EXPECT_EQ(answers[4].dump(), R"({"ok":true,"type":null,"value":null})");
}

TEST(Playtest, OneSeedGivesOneRun) {
    const char* script = "launch; monkey 5; player; monkey 20; player; store; objects Courier";
    EXPECT_EQ(Play(script, 7), Play(script, 7));
    // A different seed has to change the outcome, or the equality above would also hold for a run
    // that ignores its seed.
    EXPECT_NE(Play(script, 7), Play(script, 8));
}

TEST(Playtest, AFingerIsKeptOffWhatComesOverItAsItLands) {
    Session session({.seed = 1, .screenSize = {640, 360}, .launch = Sandbox::Launch});
    Execute(session, "launch");
    // A cover over the whole screen that, shown, slides in during the next frame, before the fingers are heard.
    Object& panel = Scenes::Current().Add("Panel");
    panel.Add<Canvas>(5);
    auto& slide = panel.Add<AnimatedElement>();
    // The cover starts 4000 to the side, well off a screen 640 wide, and its slide is shorter than
    // a frame.
    slide.inAnimation = Transition::Slide({4000, 0}, 0.001f);
    Object& cover = AddWidget<Image>(panel, "Cover", Place::WholeScreen(), Colors::Black).object();
    int clicks = 0;
    cover.Add<Button>().onClick.Add(&cover, [&clicks] { ++clicks; });
    const Hands::KeepOff isCover = [](const Object& control) { return control.name() == "Cover"; };

    // The order matters, as clicks is not set back between the rounds: the guarded tap must leave
    // it at 0 and the unguarded one then brings it to 1.
    for (const bool keptOff : {true, false}) {
        slide.Hide(true);
        session.RunFrames(2);
        // The spot is looked up while the cover is hidden. Afterwards it would no longer lead to
        // the List button.
        const Vec2 pixel = *Hands::Reach("List");
        slide.Show(false);
        ASSERT_EQ(Inspection::ListenerAt(pixel)->name(), "Open") << "the cover is not there yet";
        Hands::TapAt(session, pixel, keptOff ? isCover : Hands::KeepOff());
        EXPECT_EQ(clicks, keptOff ? 0 : 1) << keptOff;
    }

    // The stick's and the jump button's fingers let go of the cover without clicking it.
    slide.Hide(true);
    session.RunFrames(2);
    slide.Show(false);
    EXPECT_FALSE(Hands::HoldStick(session, {1, 0}));
    Hands::HoldStick(session, {});
    slide.Hide(true);
    session.RunFrames(2);
    slide.Show(false);
    Hands::HoldJump(true);
    session.RunFrames(2);
    Hands::HoldJump(false);
    session.RunFrames(2);
    // Still the one click of the unguarded tap, so neither the stick nor the jump button has added
    // another.
    EXPECT_EQ(clicks, 1);
}

TEST(Playtest, ShootsWhatTheFreeCameraSeesAndDrawsAfterARestart) {
    // The process id in the name keeps test runs at the same time from writing over each other's
    // pictures.
    const auto file = [](int index) { return fmt::format("{}zibbits-{}-{}.png", testing::TempDir(), getpid(), index); };
    const auto answers = Play(
        fmt::format("launch; shot {}; camera 20 20 20 0 0 0; shot {}; camera off; shot {}; restart; bench 0.1 draw",
                    file(0), file(1), file(2)));
    for (const Answer& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two pictures. The
    // third shot must equal the first, which shows that switching the free camera off leaves no
    // trace in the view.
    EXPECT_TRUE(ReadFile(file(0)) != ReadFile(file(1)));
    EXPECT_TRUE(ReadFile(file(0)) == ReadFile(file(2)));
    EXPECT_GT(answers.back()["triangles"], 0);
    for (int index = 0; index < 3; ++index) std::filesystem::remove(file(index));
}

}  // namespace
}  // namespace Playtest
