// The local player's skills on the offline road: a skill used through the skill list starts its cool-time and
// its attack judgment hits the monsters of the test world, which take the damage; used again while cooling down
// it is refused; an instant-bullet skill hits the monster the camera aims at; once the cool-time has run the skill
// is usable again; a trap explodes over the monsters around and a missile flies where the camera looks into the monster
// there along the arc path of the skills' animation set, each reported back to the skill list as a hit of its
// scope; the damage frames of those hits make a monster hit the player's target, which the target frame shows.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Matches(const std::string& console, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST(SkillRoadTest, ASkillCoolsDownAndItsJudgmentAndABulletHitTheMonsters)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/skills.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_EQ(Matches(console, std::regex(R"(SkillUse>> skill\(5001\) cooltime\(3\.0\))")).size(), 2u)
        << "the whirl starts its cool-time on its first and on its last use";
    EXPECT_EQ(Matches(console, std::regex(R"(SkillUse>> skill\(5001\) refused\(56010\))")).size(), 1u);
    const std::vector<std::string> whirls =
        Matches(console, std::regex(R"(SkillUse>> skill\(5001\) judgment\(101\) result\(0\) hits\([1-5]\))"));
    EXPECT_EQ(whirls.size(), 2u);
    EXPECT_NE(console.find("SkillUse>> skill(5002) judgment(102) result(0) hits(1)"), std::string::npos);
    EXPECT_NE(console.find("ShootProjectiles>> Bullet skill(5002)"), std::string::npos);
    EXPECT_EQ(Matches(console, std::regex(R"(the bullet flies to\([-\d]+,[-\d]+,0\) striking\(4210000000\))")).size(), 1u)
        << "the shot went where the camera aimed, down at the mudcrab, and its flight ends on the ground behind it";
    const std::vector<std::string> hits =
        Matches(console, std::regex(R"(SkillUse>> hit target\(\d+\) damage\(60\) hp\((240|180|120)/300\))"));
    EXPECT_GE(hits.size(), 3u) << "the whirl twice and the shot once, 60 each";
    EXPECT_NE(console.find("CreateFlareHole>> skill(5004) judgment(103)"), std::string::npos);
    EXPECT_NE(console.find("GameSoundSystem::PlayMaterialSound>> Road_HitBlast("), std::string::npos)
        << "the trap's battle material sounds on the monsters it struck";
    EXPECT_EQ(Matches(console, std::regex(R"(ProcessMoverAttackJudgment>> skill\(5004\) judgment\(103\) targets\([1-5]\) trap\(1\))")).size(), 1u)
        << "the trap's explosion touches the monsters around once";
    const std::regex missilePath(R"(ShootProjectiles>> Missile skill\(5005\) [^\r\n]* path\(Path_Arc\))");
    EXPECT_EQ(Matches(console, missilePath).size(), 1u)
        << "the missile follows the arc of the skills' animation set";
    EXPECT_NE(console.find("ProcessMoverAttackJudgment>> skill(5005) judgment(104) targets(1) trap(0)"),
              std::string::npos)
        << "the missile's entity hit, judged on the touched monster alone";
    EXPECT_NE(console.find("ProcessMoverAttackJudgment>> skill(5005) judgment(104) targets(1) trap(0) "
                           "first(4210000001)"),
              std::string::npos)
        << "the missile flew where the camera looks, to the wisp, not to the mudcrab the character faces";
    const std::vector<std::string> states =
        Matches(console, std::regex(R"(MoverState>> id\(\d+\) [^\r\n]* target\((\d+)\))"));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_NE(states[0].find("target(4294967295)"), std::string::npos) << "no target before the trap";
    std::smatch target;
    ASSERT_TRUE(std::regex_search(states[1], target, std::regex(R"(target\((42100000\d\d)\))")))
        << "the damage frames of the trap and the missile made a monster they hit the player's target";
    EXPECT_NE(console.find("[player] GameContainer: SetType(" + target[1].str() + ", 2, 1)"), std::string::npos)
        << "the player's new target shows in the target frame";
    EXPECT_EQ(console.find("ApplySkillDamageFrame>>"), std::string::npos) << "each frame found its attack event";
    if (::testing::Test::HasFailure()) std::printf("%s\n", console.c_str());
}
} // namespace
