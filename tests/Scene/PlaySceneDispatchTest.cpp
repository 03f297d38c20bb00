/*
 * Checks the play scene's message table and what the scene does with messages offered through the
 * hub. The table is held against fixed counts, a full listing and hand-picked bindings, each
 * looked up again by main and sub. For the delivery tests the fixture puts the scene between two
 * observers that note a message only while the hub still holds its packet: the first proves it
 * arrived, the second that the scene took it.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/PlaySceneDispatch.h"
#include "tests/Scene/DeliverReceived.h"

namespace
{
// An observer that notes the messages the hub still holds when its turn comes.
class Witness : public RemoteSnapshotObserver
{
public:
    // Attaching on construction makes a witness's place among the observers depend on when it is
    // constructed.
    Witness() { RemoteSnapshot::GetInstance().Attach(this); }
    ~Witness() override { RemoteSnapshot::GetInstance().Detach(this); }
    void OnPacketError(IRemoteSnapshot&, uint16_t) override {}
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override
    {
        if (snapshot.HasPacket()) seen.push_back({main, static_cast<uint8_t>(command.sub)});
        return true;
    }
    std::vector<std::pair<uint8_t, uint8_t>> seen;
};

// A received message (main, sub) with a few field bytes, offered to the hub's observers.
void Deliver(uint8_t main, uint8_t sub)
{
    // The payload repeats main and sub ahead of the fields, so a handler has four field bytes to
    // read, 1 to 4, whatever its record needs.
    const std::array<uint8_t, 6> payload = {main, sub, 1, 2, 3, 4};
    Testing::DeliverReceived(main, sub, payload);
}

class PlaySceneDispatchTest : public testing::Test
{
protected:
    // The declaration order matters: members are constructed top to bottom, so one witness
    // attaches before the scene exists and the other after it. Swapping them would turn the
    // meaning of both lists around.
    Witness before;
    PlayScene scene;
    Witness after;
};

TEST_F(PlaySceneDispatchTest, TheTableHoldsEveryMessageOnceInOrder)
{
    const auto rows = GetPlaySceneDispatchRows();
    ASSERT_EQ(rows.size(), 584u);
    std::set<uint8_t> mains;
    std::set<std::string> handlers;
    size_t noOps = 0;
    for (const PlaySceneDispatchRow& row : rows)
    {
        mains.insert(row.main);
        handlers.insert(row.name);
        noOps += std::string(row.name) == "receive_NoOp" ? 1 : 0;
        // Compares addresses, not contents: if two rows had the same main and sub, the lookup
        // could return only one of them and the other would fail here.
        EXPECT_EQ(FindPlaySceneDispatchRow(row.main, row.sub), &row) << int(row.main) << "," << int(row.sub);
    }
    EXPECT_EQ(mains.size(), 36u);
    // 584 rows less 8 empty ones leave 576; two handlers serve two rows each, which makes 574
    // names, and the empty handler adds one: 575.
    EXPECT_EQ(handlers.size(), 575u) << "the empty handler counted once";
    EXPECT_EQ(noOps, 8u);
}

// The whole table against the protocol's list: a row bound to a wrong sub command, a missing or extra row and a
// row whose handler differs from the one listed all fail here.
TEST_F(PlaySceneDispatchTest, TheTableIsTheProtocolsListRowForRow)
{
    // Each line of the included list expands to one row, with the member pointer and the name text
    // made from the same token, so a handler that PlayScene lacks does not compile.
    const PlaySceneDispatchRow expected[] = {
#define EXPECTED_ROW(main, sub, name) {main, sub, &PlayScene::name, #name},
#include "tests/Scene/PlaySceneExpectedRows.inc"
#undef EXPECTED_ROW
    };
    const auto rows = GetPlaySceneDispatchRows();
    // Must stop the test on a mismatch, because the loop indexes the expected array by the table's
    // size.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const PlaySceneDispatchRow& want = expected[i];
        EXPECT_EQ(rows[i].main, want.main) << "row " << i << ": " << want.name;
        EXPECT_EQ(rows[i].sub, want.sub) << "row " << i << ": " << want.name;
        EXPECT_STREQ(rows[i].name, want.name) << "row " << i;
        EXPECT_TRUE(rows[i].handler == want.handler) << "row " << i << ": " << want.name;
        const PlaySceneDispatchRow* found = FindPlaySceneDispatchRow(want.main, want.sub);
        ASSERT_NE(found, nullptr) << int(want.main) << "," << int(want.sub);
        EXPECT_TRUE(found->handler == want.handler) << int(want.main) << "," << int(want.sub) << ": " << want.name;
    }
}

TEST_F(PlaySceneDispatchTest, SharedAndRepairedBindings)
{
    struct Case
    {
        uint8_t main;
        uint8_t sub;
        const char* handler;
    };
    const Case cases[] = {
        {5, 2, "receive_eSUB_CMD_MOVE_BT"},
        {6, 68, "receive_eSUB_CMD_BATTLE_SUB68"},
        {23, 34, "receive_eSUB_CMD_BATTLE_SUB68"},
        {35, 2, "receive_eSUB_CMD_GESTURE_SLOT_UPDATE"},
        {35, 3, "receive_eSUB_CMD_GESTURE_SLOT_UPDATE"},
        {9, 4, "receive_eSUB_CMD_SHOP_REPURCHASER"},
        {9, 6, "receive_eSUB_CMD_SHOP_REPURCHASER_DEL"},
        {17, 82, "EndMazeProcess1"},
        {46, 4, "receive_NoOp"},
        {46, 17, "receive_NoOp"},
        {46, 19, "receive_NoOp"},
        {46, 32, "receive_NoOp"},
        {241, 2, "receive_eSUB_CMD_CHANNEL_CHANGE"},
    };
    for (const Case& c : cases)
    {
        const PlaySceneDispatchRow* row = FindPlaySceneDispatchRow(c.main, c.sub);
        ASSERT_NE(row, nullptr) << int(c.main) << "," << int(c.sub);
        EXPECT_STREQ(row->name, c.handler);
    }
    // The neighbour of (5, 2) has no row, so the lookup has to match sub exactly.
    EXPECT_EQ(FindPlaySceneDispatchRow(5, 3), nullptr);
}

TEST_F(PlaySceneDispatchTest, EveryRowReachesTheHandlerItNames)
{
    for (const PlaySceneDispatchRow& row : GetPlaySceneDispatchRows())
        Deliver(row.main, row.sub);
    EXPECT_EQ(before.seen.size(), GetPlaySceneDispatchRows().size()) << "scenes before the play scene see each one";
    EXPECT_TRUE(after.seen.empty()) << "the play scene takes every message out of the hub";
}

TEST_F(PlaySceneDispatchTest, MessagesWithoutARowAreDroppedAndStillTakenOutOfTheHub)
{
    size_t dropped = 0;
    // The counters are int because a uint8_t would wrap from 255 to 0 and the loops would never
    // end. The pairs number 256 * 256 = 65536, so 64952 are dropped.
    for (int main = 0; main < 256; ++main)
        for (int sub = 0; sub < 256; ++sub)
        {
            if (FindPlaySceneDispatchRow(static_cast<uint8_t>(main), static_cast<uint8_t>(sub))) continue;
            XPacket packet(static_cast<uint8_t>(main), static_cast<uint8_t>(sub));
            EXPECT_FALSE(scene.DispatchPacket(packet));
            ++dropped;
        }
    EXPECT_EQ(dropped, 65536u - 584u);
    // These go through the hub, unlike the direct calls above, one message for each of the 13
    // mains.
    for (uint8_t main : {0, 2, 11, 16, 22, 26, 31, 47, 49, 52, 240, 242, 255})
        Deliver(main, 1);
    EXPECT_TRUE(after.seen.empty());
    EXPECT_EQ(before.seen.size(), 13u);
}

TEST_F(PlaySceneDispatchTest, AnEmptyHolderDispatchesNothing)
{
    RemoteSnapshot& hub = RemoteSnapshot::GetInstance();
    // With the holder emptied, the scene gets a main and a command but no packet, and must refuse
    // before reading one.
    hub.SetCurrentPacket(nullptr);
    const RemoteSnapshotCommand command{2, 0, 0};
    EXPECT_FALSE(scene.OnPacket(hub, 5, command));
}
} // namespace
