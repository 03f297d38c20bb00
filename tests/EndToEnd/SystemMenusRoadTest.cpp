// The quick menu, the alarm bar, the loading tip and the system menu on the online road into district 2: the
// loading screen shows the district's tip, a friend request counts on the quick menu's community button and is
// announced by the alarm bar, a new item counts on the bag's button until the bag opens, the bar expands and
// collapses, and the system menu's character-select entry counts its box down and confirms itself, which asks the
// server for the character list.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
constexpr int32_t kMenusRoadInviter = 44;
// The sample test item, created in the bag while it is shut.
constexpr int32_t kMenusRoadItem = 7001;

class SystemMenusRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override
    {
        Serve(2);
    }
};

TEST_F(SystemMenusRoadTest, TheQuickMenuCountsTheAlarmAnnouncesAndTheSystemMenusCountdownReturnsToTheCharacterList)
{
    peer.OnMessage(4, 6,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STFriendInfo friendRequest;
                       friendRequest.characterId = kMenusRoadInviter;
                       friendRequest.name = u"Ria";
                       friendRequest.relationState = 2;
                       friendRequest.online = 1;
                       to.Send(25, 20, Testing::PeerRecord(friendRequest));
                       STItemInfo item;
                       item.itemId = kMenusRoadItem;
                       item.serverId = 9300;
                       item.count = 1;
                       to.Send(8, 6, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 3, item}}, 0}));
                   });
    const uint16_t port = peer.Port();
    peer.OnMessage(3, 96,
                   [port](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       STGoBackLobbyInfo lobby;
                       lobby.text = "127.0.0.1";
                       lobby.value3 = static_cast<int16_t>(port);
                       lobby.value4 = 1;
                       lobby.value5 = 1;
                       to.Send(3, 96, Testing::PeerRecord(lobby));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/system-menus.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    Testing::ExpectLog(
        result, {{"[player] waited LoadingContainer: SetImg(\"Loading_02.png\")", "the district's picture"},
                 {"[player] GameContainer: SetQuickMenuCount(23, 1)", "the friend request on the community button"},
                 {"SetMessegeBox(3, u\"Friends\", u\"1 ask to be your friend\", 9)"},
                 {"[player] GameContainer: SetQuickMenuCount(0, 1)", "the new item on the bag's button"},
                 {"[player] GameContainer: SetQuickMenuCount(0, 0)", "opening the bag cleared it"},
                 {"[player] GameContainer: ExpandQuickMenu(true)"},
                 {"[player] GameContainer: ExpandQuickMenu(false)", "Escape collapses the bar"}});
    for (const char* count : {"Back to the character list in 4 s", "Back to the character list in 1 s"})
        EXPECT_TRUE(Contains(result, count)) << "missing: " << count;
    const auto change = peer.ReceivedOf(3, 96);
    ASSERT_EQ(change.size(), 1u) << "the countdown confirmed once";
    Testing::PeerReader fields = change[0].Reader();
    fields.U32();
    fields.U32();
    EXPECT_EQ(fields.U8(), 1u) << "to the character list";
    EXPECT_TRUE(Contains(result, "receive_eSUB_CMD_CHARACTER_GOBACK_LOBBY : Result(1)"));
}
} // namespace
