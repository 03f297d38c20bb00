// Help, the tutorial and a cinematic talk on the online maze road: the character's new level raises the
// level-up's help topics onto the minimap's alarm and shows its help pop-up once; the alarm opens the help browser
// at the newest topic, which reading marks read; the tutorial's skip reaches the scene script; and a cinematic talk
// of a server operation runs through its lines, the NPC's under his name, to its end, which the server and the main
// script hear, while the maze's common talk waits loaded for the player's class. An item that a record-card recipe
// names shows the card-making help the first time one arrives.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
constexpr uint8_t kFirstLevel = 2;
constexpr uint8_t kSecondLevel = 3;
constexpr int32_t kTalkOperation = 7;

class HelpRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(HelpRoadTest, ALevelRaisesItsHelpTopicsAndPopupOnceTheTutorialIsSkippedAndATalkEndsItsOperation)
{
    // The play scene's first request (the titles) comes once the maze has loaded.
    peer.OnMessage(3, 35,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       const uint32_t me = Testing::LoginRoad::kCharacterId;
                       to.Send(3, 54, Testing::PeerRecord(STPlayerByteInfo{me, kFirstLevel}));
                       to.Send(3, 54, Testing::PeerRecord(STPlayerByteInfo{me, kSecondLevel}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/help.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);

    // The pop-up's movie arrived after the first request: it is filled once, when it has loaded.
    EXPECT_NE(text.find("[player] calls GameContainer SetContentsText 1\n"
                        "[player] GameContainer: SetContentsText(u\"Your level rose: see what it brings.\", false)"),
              std::string::npos)
        << "the level-up's pop-up shows once for two new levels";
    EXPECT_NE(text.find("[player] GameContainer: SetContentsImage(u\"help_levelup\")"), std::string::npos);
    EXPECT_NE(text.find("[player] GameContainer: HelpAlarmCount(4)"), std::string::npos)
        << "the level-up raised its four topics";
    EXPECT_NE(text.find("[player] GameContainer: HelpAlarmCount(3)"), std::string::npos)
        << "reading one lowered the count";
    EXPECT_NE(text.find("[player] GameContainer: SelectHelpContents(1005)"), std::string::npos)
        << "the alarm opened the newest topic, the one of slot 5";
    EXPECT_NE(text.find("[player] GameContainer: SetHelpDescText(u\"Equipment of your level\")"), std::string::npos);

    EXPECT_NE(text.find("[script] OnSkipTutorial"), std::string::npos) << "the skip was confirmed to the script";

    EXPECT_NE(text.find("Rowan : The marsh is quiet tonight."), std::string::npos) << "the talk's line in the chat";
    EXPECT_NE(text.find("Ferryman Oren : Stay close."), std::string::npos) << "the NPC's line under his name";
    EXPECT_NE(text.find("CinemaTalk>> common file(Scripts/CinemaTalk/CT_Common.xml) started(1) class(1)"),
              std::string::npos)
        << "the maze's entry loaded the common talk for the Warrior";
    EXPECT_NE(text.find("[script] OnCinemaTalkEnd 7"), std::string::npos);
    EXPECT_NE(text.find("[script] OnCinemaTalkGroupEnd 5"), std::string::npos);
    const auto ends = peer.ReceivedOf(17, 98);
    ASSERT_EQ(ends.size(), 1u) << "the server heard once that the operation ended";
    const std::vector<uint8_t> fields = ends.front().Fields();
    int32_t operation = 0;
    ASSERT_GE(fields.size(), sizeof(operation));
    std::memcpy(&operation, fields.data(), sizeof(operation));
    EXPECT_EQ(operation, kTalkOperation);
}

TEST_F(HelpRoadTest, AnItemOfARecordCardRecipeShowsTheCardMakingHelpWhenItArrives)
{
    constexpr int32_t kRoadOre = 8100001; // what the Marsh Card's recipe asks the player to hold
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STItemInfo ore;
                       ore.itemId = kRoadOre;
                       ore.serverId = 9501;
                       ore.count = 1;
                       to.Send(8, 6, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, ore}}, 0}));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/help-cardmaking.txt"));
    const Testing::ConsoleOnFailure console{result};
    ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    EXPECT_NE(text.find("[player] GameContainer: SetContentsImage(u\"help_cardmaking\")"), std::string::npos)
        << "pop-up 500's picture";
    EXPECT_NE(text.find("This item makes a record card: see the card window."), std::string::npos)
        << "pop-up 500's text";
}
} // namespace
