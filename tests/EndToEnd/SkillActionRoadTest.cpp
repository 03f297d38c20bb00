// The local player's skill action on the offline road: started by the attack key (a left click) as the first
// entry of the default-attack combo, the test skill plays its start, loop and end stages in that order, the camera
// shake of its start and the attack judgment of its end run from the character's delayed actions, the judgment's
// hit scope reports the characters it touches to the skill list, and after the end the character stands again
// with no skill; the HUD's cross-hair shows the skill's look while it runs and the default look after it. The
// stages are the maze's action data, which the test world gives the player; held through the start's slow-motion
// window, the attack key earns a bonus that ends with the skill; held for a moment inside its end's hold window, it
// chooses the attack that plays when the window ends.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
// The skill-action lines of the test skill, in the order the program wrote them, with the mover's id dropped.
std::vector<std::string> SkillActionLines(const std::string& console, const std::string& skill = "5003")
{
    std::vector<std::string> found;
    const std::regex pattern(R"((SkillAction|ActionBuffer|ActionAttack|ProcessMoverAttackJudgment)>> )"
                             R"((mover\(\d+\) )?skill\()" + skill + R"(\)[^\r\n]*)");
    for (auto it = std::sregex_iterator(console.begin(), console.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(std::regex_replace(it->str(), std::regex(R"(mover\(\d+\) )"), ""));
    return found;
}

TEST(SkillActionRoadTest, AClickStartsTheComboWhoseStagesPlayInOrderWhoseTriggersRunAndTheCharacterStandsAgain)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/skillaction.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const std::vector<std::string> lines = SkillActionLines(console);
    const auto at = [&](const std::string& line)
    {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int32_t>(i);
        return -1;
    };
    const int32_t attack = at("ActionAttack>> skill(5003) kind(1) step(0)");
    const int32_t start = at("SkillAction>> skill(5003) sequence(SkillRoad_Start)");
    const int32_t loop = at("SkillAction>> skill(5003) sequence(SkillRoad_Loop)");
    const int32_t end = at("SkillAction>> skill(5003) sequence(SkillRoad_End)");
    const int32_t ended = at("SkillAction>> skill(5003) end");
    EXPECT_GE(attack, 0) << "the click starts the combo's first entry";
    EXPECT_GT(start, attack) << "the attack starts the skill's first stage";
    EXPECT_GT(loop, start);
    EXPECT_GT(end, loop);
    EXPECT_GT(ended, end);
    const int32_t shake = at("ActionBuffer>> skill(5003) kind(2) own shake(5.00) for(0.20)");
    EXPECT_GT(shake, start) << "the start's own camera shake shakes the camera at full strength while the start plays";
    EXPECT_LT(shake, loop);
    // The loop's own screen effects and warp: the radial blur for its 0.2 s, a warp 20 units ahead and the
    // intro's camera flight.
    const int32_t blur = at("ActionBuffer>> skill(5003) kind(15) blur(1) for(0.20)");
    EXPECT_GT(blur, loop) << "the loop's radial blur shows for its time";
    const int32_t camera = at("ActionBuffer>> skill(5003) kind(43) camera(Camera\\Intro_CinemaField.CAM)");
    EXPECT_GT(camera, loop) << "the loop's camera animation plays";
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(ActionBuffer>> mover\(\d+\) skill\(5003\) warp to \()")))
        << "the loop warps the player ahead";
    const int32_t judgment = at("ActionBuffer>> skill(5003) kind(1)");
    EXPECT_GT(judgment, end) << "the end's attack judgment runs while the end plays";
    EXPECT_LT(judgment, ended);
    const int32_t scopeHit =
        at("ProcessMoverAttackJudgment>> skill(5003) judgment(151) targets(3) trap(0) first(4210000000)");
    EXPECT_EQ(scopeHit, judgment + 1) << "the judgment's scope reports the characters around it at once";
    const int32_t refused = at("ActionAttack>> skill(5003) refused(56010)");
    EXPECT_GT(refused, ended) << "a click while the skill cools down is refused";
    EXPECT_NE(console.find("[chat] The skill is not ready yet."), std::string::npos) << "and the chat says why";
    const int32_t stand = at("SkillAction>> skill(5003) sequence(B_Stand)");
    EXPECT_GT(stand, end) << "after the end the character stands with its weapon drawn";
    EXPECT_LT(stand, ended);
    EXPECT_TRUE(std::regex_search(console, std::regex(R"(MoverState>> id\(\d+\) [^\r\n]* motion\(1\) moving\(0\))")))
        << "the character still stands when asked later";
    const size_t look = console.find("[player] GameContainer: SetCrossHairType(6)");
    EXPECT_NE(look, std::string::npos) << "the skill's cross-hair look";
    const size_t back = console.find("[player] GameContainer: SetCrossHairType(0)", look);
    EXPECT_NE(back, std::string::npos) << "the default look after the skill";
    EXPECT_NE(console.find("[player] GameContainer: SetCrossMouseImage(0)", look), std::string::npos);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

// A tap of the default attack during a charge skill's start lets go of the charge: the skill goes from its start
// to its end. Held through the start, the attack keeps it charging into its loop.
TEST(SkillActionRoadTest, ATapDuringAChargeSkillsStartEndsItAndAHoldKeepsItChargingIntoItsLoop)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/skillaction-charge.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    std::vector<std::string> played;
    for (const std::string& line : SkillActionLines(console, "5012"))
        if (line.starts_with("SkillAction>> skill(5012) sequence(SkillRoad_") || line == "SkillAction>> skill(5012) end")
            played.push_back(line.substr(std::string("SkillAction>> skill(5012) ").size()));
    const std::vector<std::string> expected = {
        "sequence(SkillRoad_Start)", "sequence(SkillRoad_End)",  "end", // the tap
        "sequence(SkillRoad_Start)", "sequence(SkillRoad_Loop)", "sequence(SkillRoad_End)", "end"}; // the hold
    ASSERT_GE(played.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + expected.size()), expected);
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}

TEST(SkillActionRoadTest, TheMazesActionDataPlaysAndTheBonusOfAHeldSlowMotionWindowEndsWithTheSkill)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/skillaction-slow.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const std::vector<std::string> states = Testing::EffectStates(console);
    ASSERT_EQ(states.size(), 3u) << console;
    EXPECT_NE(states[0].find("actions(Character\\ActionData\\Warrior.adf)"), std::string::npos)
        << "the test world is a maze: " << states[0];
    EXPECT_EQ(states[1].find("slow bonus(0.00)"), std::string::npos) << "the held window earned a bonus: " << states[1];
    EXPECT_NE(states[2].find("slow bonus(0.00)"), std::string::npos) << "which ended with the skill: " << states[2];
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
// The end stage's hold window watches the default attack: held for 0.15 s (past the window's short hold of 0.1 s)
// and let go, it chooses the combo's next attack 9, whose row 911 starts with the charge skill 5012; that plays
// when the window ends.
TEST(SkillActionRoadTest, AHoldInsideTheEndsHoldWindowPlaysTheAttackItChoseWhenTheWindowEnds)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/skillaction-hold.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    const size_t end = console.find("sequence(SkillRoad_End)");
    ASSERT_NE(end, std::string::npos);
    const size_t chosen = console.find("ActionAttack>> skill(5012) kind(1) step(0)", end);
    EXPECT_NE(chosen, std::string::npos) << "the hold's choice plays once the window ends";
    EXPECT_TRUE(std::regex_search(console.substr(chosen == std::string::npos ? 0 : chosen),
                                  std::regex(R"(SkillAction>> mover\(\d+\) skill\(5012\) sequence\()")))
        << "and its action plays";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace

