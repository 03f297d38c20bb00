// The local player's quick bindings on the in-game panel: a quick item is refused in a maze that forbids items
// and while it cools down, else its use is asked for; the record-card keys only say that cards cannot be used
// from them; a gesture keeps its pose rule, asks the server, and holds every key until it ends.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Testing::InGamePanelFixture;

constexpr uint16_t kNoItemMaze = 10020;
constexpr uint16_t kItemMaze = 10021;
constexpr uint32_t kQuickPotion = 500100;
constexpr uint32_t kPotionClass = 77;
constexpr int64_t kPotionSerial = 123456789012345;
constexpr uint16_t kPeaceGesture = 1001;
constexpr uint16_t kBattleGesture = 1002;

tb_Maze_Info ItemRuleMaze(uint16_t id, uint8_t noItems)
{
    tb_Maze_Info row;
    row.id = id;
    row.noItemUse = noItems;
    return row;
}

tb_Gesture PoseGesture(uint16_t id, uint8_t poseRule)
{
    tb_Gesture row;
    row.id = id;
    row.poseRule = poseRule;
    row.coolTimeMs = 5000;
    row.playMode = 1;
    return row;
}

Testing::CharacterTableRows QuickActionRows()
{
    Testing::CharacterTableRows rows;
    tb_Item potion;
    potion.id = kQuickPotion;
    potion.Item_Classify = kPotionClass;
    rows.items = {potion};
    tb_Item_Classify consumable;
    consumable.id = kPotionClass;
    consumable.useKind = 200;
    rows.classifications = {consumable};
    rows.mazes = {ItemRuleMaze(kNoItemMaze, 1), ItemRuleMaze(kItemMaze, 0)};
    rows.gestures = {PoseGesture(kPeaceGesture, 1), PoseGesture(kBattleGesture, 2)};
    return rows;
}

int32_t KeyCode(int32_t binding)
{
    return COptionManager::GetInstance().GetKeyOption().GetKeyCode(binding);
}

class LocalPlayerQuickActionTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        player.m_positionSync = 1;
        CMySkillList::GetInstance().m_aQuickItem[0].nItemId = static_cast<int32_t>(kQuickPotion);
        CMySkillList::GetInstance().m_aGestureSlot = {kPeaceGesture, kBattleGesture, 0, 0, 0, 0};
        uiStrings[52616] = u"no items here";
        uiStrings[52602] = u"still cooling";
        uiStrings[6058] = u"no cards from the keys";
        uiText.Load();
    }
    void TearDown() override
    {
        Testing::GiveBackSocket(socket);
        CMySkillList& skills = CMySkillList::GetInstance();
        skills.m_aQuickItem[0] = {};
        skills.m_aGestureSlot = {};
        skills.m_mapSkillCoolTime.clear();
        CGeneral::GetInstance()->m_iTestClient = m_testClient;
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 0;
        world.m_currentWorldId = 0;
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        InGamePanelFixture::TearDown();
    }
    static void EnterMaze(uint16_t id)
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 1;
        world.m_currentWorldId = id;
    }
    VUserInterfaceItem* PutPotionInBag(int32_t slot)
    {
        auto* bag = panel->Find<InventoryDialog_cl>();
        EXPECT_NE(bag, nullptr);
        if (!bag) return nullptr;
        STItemInfo potion;
        potion.itemId = static_cast<int32_t>(kQuickPotion);
        potion.serverId = kPotionSerial;
        potion.count = 3;
        bag->SetItem(slot, potion);
        return bag->FindItemById(static_cast<int32_t>(kQuickPotion));
    }
    std::u16string LastChatLine() const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat && !chat->GetLines().empty() ? chat->GetLines().back().text : std::u16string();
    }
    // What the client sent before a marker request, the marker left out.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, peer); }

    const int32_t m_testClient = CGeneral::GetInstance()->m_iTestClient;
    const Testing::CharacterTables tables{QuickActionRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
};

TEST_F(LocalPlayerQuickActionTest, AMazeThatForbidsItemsSaysSoAndSendsNothing)
{
    PutPotionInBag(4);
    EnterMaze(kNoItemMaze);
    EXPECT_EQ(player.InputProcess(KeyCode(CKeyOption::kFirstUseItem), 0), 1) << "the first item key";
    EXPECT_EQ(LastChatLine(), u"no items here");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LocalPlayerQuickActionTest, AReadyItemIsUsedOnceFromItsBagSlotAndACoolingOneIsRefused)
{
    EnterMaze(kItemMaze);
    EXPECT_FALSE(player.ActionUseQuickItem(0)) << "not in the bag";
    VUserInterfaceItem* cell = PutPotionInBag(4);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(player.ActionUseQuickItem(0));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 17);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), InventoryDialog_cl::kBagContainer);
    EXPECT_EQ(fields.U16(), 4u);
    EXPECT_EQ(fields.U64(), static_cast<uint64_t>(kPotionSerial));
    EXPECT_EQ(fields.U8(), 1) << "one use";
    ASSERT_TRUE(cell->SlotCoolStart(5000.0f, 0.0f, true));
    EXPECT_FALSE(player.ActionUseQuickItem(0));
    EXPECT_EQ(LastChatLine(), u"still cooling");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LocalPlayerQuickActionTest, RecordCardKeysOnlyTellThatCardsCannotBeUsedFromThem)
{
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
    player.SnapToFloor();
    ASSERT_TRUE(player.IsOnFloor());
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t lines = chat->GetLines().size();
    player.SetBattleMode(false);
    EXPECT_FALSE(player.ActionAkashic(0)) << "no battle pose";
    EXPECT_EQ(chat->GetLines().size(), lines) << "nothing said";
    player.SetBattleMode(true);
    EXPECT_TRUE(player.ActionAkashic(0));
    EXPECT_EQ(LastChatLine(), u"no cards from the keys");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LocalPlayerQuickActionTest, AGestureKeepsItsPoseRule)
{
    const struct
    {
        const char* name;
        int32_t slot;
        bool battlePose;
        bool allowed;
    } kCases[] = {{"peace gesture while armed", 0, true, false},
                  {"battle gesture unarmed", 1, false, false},
                  {"battle gesture while armed", 1, true, true}};
    CGeneral::GetInstance()->m_iTestClient = 1;
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        player.SetBattleMode(c.battlePose);
        const uint16_t id = CMySkillList::GetInstance().m_aGestureSlot[static_cast<size_t>(c.slot)];
        EXPECT_EQ(player.IsCanGesture(GameTableManager::GetInstance()->FindGesture(id)), c.allowed);
    }
    EXPECT_FALSE(player.IsCanGesture(nullptr));
}

TEST_F(LocalPlayerQuickActionTest, AGestureAsksTheServerAndHoldsEveryKeyUntilItEnds)
{
    player.SetBattleMode(false);
    player.ActionSkill(0); // outside mazes the skill keys play gestures
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Main(), 5);
    EXPECT_EQ(sent[0].Sub(), 3) << "the position first";
    EXPECT_EQ(sent[1].Main(), 35);
    EXPECT_EQ(sent[1].Sub(), 1);
    EXPECT_EQ(sent[1].Reader().U32(), kPeaceGesture);
    EXPECT_EQ(player.m_gesturePending, 1);
    EXPECT_EQ(player.InputProcess(32, 0), 0) << "keys wait for the gesture";
    EXPECT_FALSE(player.ActionGesture(0)) << "cooling down";
    player.EndGesture();
    EXPECT_EQ(player.m_gesturePending, 0);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 5);
    EXPECT_EQ(sent[0].Sub(), 16);
}
} // namespace
