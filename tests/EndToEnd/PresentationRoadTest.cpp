// The local player's equipment on the offline road, played by the sample root's presentation script: the test
// character of the test client wears the test class's twelve items, each turned into its model: the weapon in
// the right hand and hidden outside the battle stance, the second weapon on the left and never shown, the head
// accessories on the face bone, the body item as the body's own mesh, underwear and socks as textures on the
// body, and the other gear as entities of their own. Each slot's state comes from the program's own
// "EquipmentState" log lines. A second script rolls a lasting buff on the player, which the delayed-action queue
// applies and which then runs out, sends it the character messages of a fixed body, a sound and the background
// music, rolls a lure, which takes the player's input away until it runs out, and last lets a performance take
// the screen over and give it back, which hides the head-up display's cross-hair meanwhile.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The offline road with the warrior class's twelve test items.
const std::string kClassItemsOfflineIni = Testing::OfflineIni(1, "[Class_1]\r\n"
    "ItemID_0=111000002\r\nItemID_1=121000001\r\nItemID_2=131000001\r\n"
    "ItemID_3=131000002\r\nItemID_4=131000003\r\nItemID_5=131000004\r\n"
    "ItemID_6=131000005\r\nItemID_7=131000006\r\nItemID_8=131000007\r\n"
    "ItemID_9=131000008\r\nItemID_10=131000009\r\nItemID_11=131000010\r\n");

// The text after "EquipmentState>> slot(N) " of each logged slot, by slot.
std::map<int, std::string> WornSlots(const std::string& console, std::string& body)
{
    std::map<int, std::string> slots;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t start = line.find("EquipmentState>> ");
        if (start == std::string::npos) continue;
        const std::string rest = line.substr(start + 17);
        int slot = -1;
        if (std::sscanf(rest.c_str(), "slot(%d)", &slot) == 1)
            slots[slot] = rest.substr(rest.find(' ') + 1);
        else if (rest.rfind("body(", 0) == 0)
            body = rest;
    }
    return slots;
}

TEST(PresentationRoadTest, TheTestPlayerWearsTheModelsOfItsTestItems)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kClassItemsOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/presentation.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_EQ(console.find("CMoverEx::LoadItem>>"), std::string::npos) << "every test item has its row and model";

    std::string body;
    const std::map<int, std::string> worn = WornSlots(console, body);
    const std::string armour = "model(Character\\Item\\Test_Armour.model) entity(1) ";
    const std::map<int, std::string> expected = {
        // The test world is a maze that the player enters in its battle pose: the sword is drawn.
        {0, "item(111000002) model(Character\\Item\\Test_Sword.model) entity(1) bone(RightWeapon_Bone01) visible(1) "
            "alpha(1.00)"},
        {1, "item(121000001) model(Character\\Item\\Test_Shield.model) entity(1) bone() visible(0) alpha(1.00)"},
        {2, "item(131000001) " + armour + "bone(FaceUpperAcc_Bone01) visible(1) alpha(1.00)"},
        {3, "item(131000002) " + armour + "bone(FaceUpperAcc_Bone01) visible(1) alpha(1.00)"},
        {4, "item(131000003) " + armour + "bone(FaceUpperAcc_Bone01) visible(1) alpha(1.00)"},
        {5, "item(131000004) " + armour + "bone(FaceUpperAcc_Bone01) visible(1) alpha(1.00)"},
        {6, "item(131000005) " + armour + "bone() visible(1) alpha(1.00)"},
        {7, "item(131000006) model() entity(0) bone() visible(1) alpha(0.00)"},
        {8, "item(131000007) model(Character\\Item\\Test_Armour.model) entity(0) bone() visible(1) alpha(0.00)"},
        {9, "item(131000008) " + armour + "bone() visible(1) alpha(1.00)"},
        {10, "item(131000009) model() entity(0) bone() visible(1) alpha(0.00)"},
        {11, "item(131000010) " + armour + "bone() visible(1) alpha(1.00)"},
    };
    EXPECT_EQ(worn, expected) << console;
    // The body item is the body's own mesh.
    EXPECT_EQ(body, "body(Character\\Item\\Test_Armour.model) alpha(1.00)");
    // Underwear and socks are textures on the body; an account below fifteen wears the age cover instead of the
    // lower underwear.
    EXPECT_NE(console.find("EquipmentState>> textures socks(Character\\Item\\Test_Socks.dds) "
                           "lower(Textures\\AgeTextures.dds) upper(Character\\Item\\Test_Underwear_Upper.dds) "
                           "age(Textures\\AgeTextures.dds)"),
              std::string::npos)
        << console;
}

TEST(PresentationRoadTest, AQueuedBuffComesAndGoesAndMessagesGiveABodyASoundAndMusic)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(kClassItemsOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/presentation-effects.txt"));
    const std::string console = result.standardOutput + result.standardError;
    ExpectExit(result, 0);
    EXPECT_NE(console.find("MoverBuff>> buff(510) queued(1) held(0)"), std::string::npos) << console;

    const std::vector<std::string> states = Testing::EffectStates(console);
    ASSERT_GE(states.size(), 3u) << console;
    EXPECT_EQ(states.front().rfind("buffs() pending(1) body(none)", 0), 0u) << states.front();
    const auto held = std::find_if(states.begin(), states.end(), [](const std::string& state)
                                   { return state.rfind("buffs(510:", 0) == 0; });
    ASSERT_NE(held, states.end()) << "the buff is applied once its delay has run out\n" << console;
    EXPECT_NE(held->find("pending(0)"), std::string::npos) << *held;
    const auto gone = std::find_if(held, states.end(), [](const std::string& state)
                                   { return state.rfind("buffs() pending(0)", 0) == 0; });
    EXPECT_NE(gone, states.end()) << "and runs out\n" << console;

    EXPECT_NE(console.find("GameSoundSystem::PlayMaterialSound>> Hit_Test_Sound("), std::string::npos) << console;
    const auto music = std::find_if(states.begin(), states.end(), [](const std::string& state)
                                    { return state.find("bgm(BGM_Test_Field) muted(1)") != std::string::npos; });
    ASSERT_NE(music, states.end()) << console;
    EXPECT_NE(music->find("body(cylinder r=40 h=180)"), std::string::npos) << *music;
    EXPECT_NE(music->find("capsule(40/180)"), std::string::npos) << *music;
    EXPECT_NE(music->find("forced(none) input(1)"), std::string::npos) << *music;

    const auto lured = std::find_if(music, states.end(), [](const std::string& state)
                                    { return state.rfind("buffs(511:", 0) == 0; });
    ASSERT_NE(lured, states.end()) << "the lure is applied once its delay has run out\n" << console;
    EXPECT_NE(lured->find("forced(lure) input(0)"), std::string::npos) << *lured;
    EXPECT_NE(states.back().find("buffs() pending(0)"), std::string::npos) << states.back();
    EXPECT_NE(states.back().find("forced(none) input(1)"), std::string::npos) << "the lure has let go\n" << console;

    const auto invincible = std::find_if(lured, states.end(), [](const std::string& state)
                                         { return state.rfind("buffs(513:", 0) == 0; });
    ASSERT_NE(invincible, states.end()) << "the invincibility is applied once its delay has run out\n" << console;
    EXPECT_NE(invincible->find("defence(3)"), std::string::npos) << *invincible;
    EXPECT_NE(states.back().find("defence(0)"), std::string::npos)
        << "after the invincibility the stand's own defence type\n" << console;

    std::vector<std::string> crossHair;
    for (size_t at = console.find("CrossHairState>> "); at != std::string::npos;
         at = console.find("CrossHairState>> ", at + 1))
        crossHair.push_back(console.substr(at + 17, console.find_first_of("\r\n", at) - at - 17));
    EXPECT_EQ(crossHair, (std::vector<std::string>{"shown(1)", "shown(0)", "shown(1)"}))
        << "a performance hides the cross-hair while it holds the screen\n" << console;
}
} // namespace
