// The local player's quick bindings on the in-game panel: a quick item is refused in a maze that forbids items
// and while it cools down, else its use is asked for; the record-card keys only say that cards cannot be used
// from them; a gesture keeps its pose rule, asks the server, and holds every key until it ends.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/GroundFloor.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;

// The two mazes differ only in the noItemUse flag that QuickActionRows gives them, 1 here and 0
// for kItemMaze, so a refusal in the first can be put down to that flag.
constexpr uint16_t kNoItemMaze = 10020;
constexpr uint16_t kItemMaze = 10021;
constexpr uint32_t kQuickPotion = 500100;
constexpr uint32_t kPotionClass = 77;
// Needs more than 32 bits, so a request that cut the serial down to 32 would fail the U64
// comparison.
constexpr int64_t kPotionSerial = 123456789012345;
constexpr uint16_t kPeaceGesture = 1001;
constexpr uint16_t kBattleGesture = 1002;
// Serves as both the weapon's item id and the id of its classification row.
constexpr uint32_t kQuickSkillWeapon = 1001;
// A skill of another class than the player's, and one the player's class may use.
constexpr uint32_t kOtherClassSkill = 4301;
constexpr uint32_t kOwnSkill = 4302;
constexpr uint16_t kWrongClassText = 56002;
constexpr uint16_t kOwnSkillScript = 4302;
constexpr uint32_t kQuickMount = 5002;
// A skill whose facing bits hold 0x10: it keeps the player's yaw.
constexpr uint32_t kQuickYawHoldingSkill = 4303;
constexpr uint8_t kQuickHoldsYawFacing = 0x10;

tb_Maze_Info ItemRuleMaze(uint16_t id, uint8_t noItems)
{
    tb_Maze_Info row;
    row.id = id;
    row.noItemUse = noItems;
    return row;
}

// The rule decides which battle pose the gesture needs: 1 is refused while armed, 2 is refused
// while unarmed. The cool time of 5000 ms keeps a gesture that was just asked for cooling for the
// rest of a test.
tb_Gesture PoseGesture(uint16_t id, uint8_t poseRule)
{
    tb_Gesture row;
    row.id = id;
    row.poseRule = poseRule;
    row.coolTimeMs = 5000;
    row.playMode = 1;
    return row;
}

// Rows for all the tests in this fixture. The skill script table is left out; the one test that
// needs a skill's name writes that row itself.
Testing::CharacterTableRows QuickActionRows()
{
    Testing::CharacterTableRows rows;
    tb_Item potion;
    potion.id = kQuickPotion;
    potion.Item_Classify = kPotionClass;
    rows.items = {potion};
    tb_Item_Classify consumable;
    consumable.id = kPotionClass;
    consumable.SlotType = 200;
    rows.classifications = {consumable};
    rows.mazes = {ItemRuleMaze(kNoItemMaze, 1), ItemRuleMaze(kItemMaze, 0)};
    rows.gestures = {PoseGesture(kPeaceGesture, 1), PoseGesture(kBattleGesture, 2)};
    tb_Item weapon;
    weapon.id = kQuickSkillWeapon;
    weapon.Item_Classify = kQuickSkillWeapon;
    // Appended, because assigning a new list here would drop the potion row set above; the same
    // goes for the classifications.
    rows.items.push_back(weapon);
    rows.classifications.push_back(Testing::ItemClassifyRow(kQuickSkillWeapon, 1));
    // Class 9 is the one the use check refuses for this player, class 0 the one it accepts.
    for (const auto& [id, classId] : {std::pair{kOtherClassSkill, uint8_t{9}}, std::pair{kOwnSkill, uint8_t{0}}})
    {
        tb_Skill skill{};
        skill.id = id;
        skill.classId = classId;
        skill.scriptId = id == kOwnSkill ? kOwnSkillScript : 0;
        // "Strike" is the animation name the skill tests register on the player before they start
        // a skill, so the two spellings must stay the same.
        skill.animationNames = {WText<2047>(u"Strike"), WText<2047>(u"0"), WText<2047>(u"0"), WText<2047>(u"0")};
        rows.skills.push_back(skill);
    }
    tb_Skill holding{};
    holding.id = kQuickYawHoldingSkill;
    holding.actionFlags = kQuickHoldsYawFacing;
    holding.animationNames = {WText<2047>(u"Strike"), WText<2047>(u"0"), WText<2047>(u"0"), WText<2047>(u"0")};
    rows.skills.push_back(holding);
    rows.monsters = {Testing::MonsterRow(kQuickMount)};
    return rows;
}

// Asks the options for the key bound to an action, so the tests press whatever key is bound and do
// not depend on a fixed layout.
int32_t KeyCode(int32_t binding)
{
    return COptionManager::GetInstance().GetKeyOption().GetKeyCode(binding);
}

class LocalPlayerQuickActionTest : public InGamePanelFixture
{
protected:
    // The peer has to be connected before a test can read what was sent, and the texts are put
    // into uiStrings before the one Load that takes them all up.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        ASSERT_TRUE(ConnectPeer());
        // Position reports are let through: the gesture test expects one ahead of its gesture
        // request.
        player.MoveReport().SetAllowed(true);
        CMySkillList::GetInstance().m_aQuickItem[0].nItemId = static_cast<int32_t>(kQuickPotion);
        // Slot 0 holds the gesture for the unarmed pose and slot 1 the one for the battle pose;
        // the tests pick them by these indexes.
        CMySkillList::GetInstance().m_aGestureSlot = {kPeaceGesture, kBattleGesture, 0, 0, 0, 0};
        uiStrings[52616] = u"no items here";
        uiStrings[52602] = u"still cooling";
        uiStrings[6058] = u"no cards from the keys";
        uiStrings[kWrongClassText] = u"not for your class";
        uiText.Load();
    }
    // The skill list, the world handler and the collision surfaces are shared singletons that
    // outlive the fixture, so what a test put there is taken out again. The player is destroyed
    // before the removed entities are freed, and both happen before the panel fixture is torn
    // down.
    void TearDown() override
    {
        CMySkillList& skills = CMySkillList::GetInstance();
        skills.m_aQuickItem[0] = {};
        skills.m_aGestureSlot = {};
        // -1 means that the navigation proposes no slot; 0 would name the first one.
        skills.m_nNaviRow = -1;
        skills.QuickRow(0) = {};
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
    // Sets the world the item rule is looked up by. The skill tests switch CPacketParser's own
    // in-maze flag instead, which this leaves alone; TearDown resets only the world fields.
    static void EnterMaze(uint16_t id)
    {
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 1;
        world.m_currentWorldId = id;
    }
    // Returns the bag's cell for the potion so that a test can start its cool-down, or null when
    // the panel has no inventory. EXPECT_NE with a manual return is used because ASSERT macros
    // cannot be used in a function that returns a value.
    VUserInterfaceItem* PutPotionInBag(int32_t slot)
    {
        auto* bag = panel->Find<InventoryDialog_cl>();
        EXPECT_NE(bag, nullptr);
        if (!bag) return nullptr;
        STItemInfo potion;
        potion.itemId = static_cast<int32_t>(kQuickPotion);
        potion.serverId = kPotionSerial;
        // Three in the stack, so the amount of 1 in the use request cannot be mistaken for the
        // stack's size.
        potion.count = 3;
        bag->SetItem(slot, potion);
        return bag->FindItemById(static_cast<int32_t>(kQuickPotion));
    }
    // Gives an empty string both when there is no chat and when it has no lines, so a comparison
    // with an expected text fails instead of reading a missing line.
    std::u16string LastChatLine() const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat && !chat->GetLines().empty() ? chat->GetLines().back().text : std::u16string();
    }
    // What the client sent before a marker request, the marker left out.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // Read while the fixture is constructed, before a test can change it, so TearDown can put the
    // same value back.
    const int32_t m_testClient = CGeneral::GetInstance()->m_iTestClient;
    // Members are built in the order they are declared: the table rows must be there before the
    // player is made, and the player is made in objects. The player reference must not be used
    // after TearDown has called DestroyMyPlayer.
    const Testing::CharacterTables tables{QuickActionRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerQuickActionTest, AMazeThatForbidsItemsSaysSoAndSendsNothing)
{
    // With the potion in the bag, a missing item cannot be the reason for the refusal.
    PutPotionInBag(4);
    EnterMaze(kNoItemMaze);
    // The key counts as handled (1) even though the item is refused; a key held back by a gesture
    // gives 0 instead.
    EXPECT_EQ(player.InputProcess(KeyCode(CKeyOption::kFirstUseItem), 0), 1) << "the first item key";
    EXPECT_EQ(LastChatLine(), u"no items here");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LocalPlayerQuickActionTest, AReadyItemIsUsedOnceFromItsBagSlotAndACoolingOneIsRefused)
{
    EnterMaze(kItemMaze);
    // The quick slot already names the potion, but the slot alone is not enough: the bag must hold
    // it too.
    EXPECT_FALSE(LocalPlayerQuickActions::ActionUseQuickItem(0)) << "not in the bag";
    VUserInterfaceItem* cell = PutPotionInBag(4);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(LocalPlayerQuickActions::ActionUseQuickItem(0));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 17);
    // The reader moves on with each read, so the order and width of these reads are the layout
    // being checked: container kind, bag slot 4, serial, then amount.
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 2) << "the common inventory's container kind";
    EXPECT_EQ(fields.U16(), 4u);
    EXPECT_EQ(fields.U64(), static_cast<uint64_t>(kPotionSerial));
    EXPECT_EQ(fields.U8(), 1) << "one use";
    // Nothing in the test answers the use request, so the cool-down is started on the cell
    // directly.
    ASSERT_TRUE(cell->SlotCoolStart(5000.0f, 0.0f, true));
    EXPECT_FALSE(LocalPlayerQuickActions::ActionUseQuickItem(0));
    EXPECT_EQ(LastChatLine(), u"still cooling");
    // The earlier Sent call already took the first request, so an empty result means the refused
    // attempt sent nothing.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LocalPlayerQuickActionTest, RecordCardKeysOnlyTellThatCardsCannotBeUsedFromThem)
{
    // The player is put on a floor first, so that the battle pose is the only thing that changes
    // between the two attempts.
    VisCollisionToolkit_cl::GetInstance().AddSurface(Testing::Floor(0.0f));
    player.SnapToFloor();
    ASSERT_TRUE(player.GroundReport().IsOnFloor());
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // The number of lines is compared because an unchanged last line alone would not show that
    // nothing was said.
    const size_t lines = chat->GetLines().size();
    player.Stance().SetBattlePose(0);
    EXPECT_FALSE(player.QuickActions().ActionAkashic(0)) << "no battle pose";
    EXPECT_EQ(chat->GetLines().size(), lines) << "nothing said";
    player.Stance().SetBattlePose(1);
    EXPECT_TRUE(player.QuickActions().ActionAkashic(0));
    EXPECT_EQ(LastChatLine(), u"no cards from the keys");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LocalPlayerQuickActionTest, AGestureKeepsItsPoseRule)
{
    // The remaining combination, the peace gesture while unarmed, is covered by the test that
    // sends a gesture to the server.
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
        player.Stance().SetBattlePose(c.battlePose ? 1 : 0);
        const uint16_t id = CMySkillList::GetInstance().m_aGestureSlot[static_cast<size_t>(c.slot)];
        const tb_Gesture* gesture = GameTableManager::GetInstance()->FindGesture(id);
        EXPECT_EQ(player.IsCanGesture(gesture), c.allowed);
    }
    // The loop passes the result of FindGesture straight on, so a null row has to be refused and
    // not read.
    EXPECT_FALSE(player.IsCanGesture(nullptr));
}

TEST_F(LocalPlayerQuickActionTest, ASkillKeyLeavesThePointerModeOfTheInterface)
{
    // The call is a toggle, so it is made only when the mode is off; otherwise it would switch off
    // the very state the test needs.
    if (!panel->IsUIMode()) panel->ToggleUIMode(false);
    ASSERT_TRUE(panel->IsUIMode());
    player.Stance().SetBattlePose(0);
    player.ActionSkill(0);
    EXPECT_FALSE(panel->IsUIMode());
}

TEST_F(LocalPlayerQuickActionTest, AGestureAsksTheServerAndHoldsEveryKeyUntilItEnds)
{
    player.Stance().SetBattlePose(0);
    player.ActionSkill(0); // outside mazes the skill keys play gestures
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Main(), 5);
    EXPECT_EQ(sent[0].Sub(), 3) << "the position first";
    EXPECT_EQ(sent[1].Main(), 35);
    EXPECT_EQ(sent[1].Sub(), 1);
    EXPECT_EQ(sent[1].Reader().U32(), kPeaceGesture);
    EXPECT_TRUE(player.GestureRequest().IsWaiting());
    EXPECT_EQ(player.InputProcess(32, 0), 0) << "keys wait for the gesture";
    // This refused attempt must send nothing either: the next Sent call expects exactly one
    // message, the one from EndGesture.
    EXPECT_FALSE(player.QuickActions().ActionGesture(0)) << "cooling down";
    player.EndGesture();
    EXPECT_FALSE(player.GestureRequest().IsWaiting());
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 5);
    EXPECT_EQ(sent[0].Sub(), 16);
}
// The skill request names its quick slot only while the navigation proposes that slot; a skill the use check
// refuses says why in the chat and sends nothing.
TEST_F(LocalPlayerQuickActionTest, ASkillRequestNamesTheNavigatedSlotAndARefusedSkillSaysWhyInTheChat)
{
    // In a maze the skill start needs a weapon, the battle pose and the "Strike" animation that
    // the skill rows name. The other skill tests prepare the player the same way.
    CPacketParser::GetInstance().SetInMaze(1);
    player.EquipChange(CharacterEquipmentModels::kWeaponSlot, kQuickSkillWeapon);
    player.Stance().SetBattlePose(1);
    player.RegisterAnimInfo(eMotion_Idle, 5, "Strike", 0);
    CMySkillList& skills = CMySkillList::GetInstance();
    // StartSkill returns 0 when the skill starts, else the id of the text that says why not, the
    // same text that then appears in the chat.
    EXPECT_EQ(player.SkillStart().StartSkill(static_cast<int32_t>(kOtherClassSkill), 0, 2), kWrongClassText);
    EXPECT_EQ(LastChatLine(), u"not for your class");
    EXPECT_TRUE(Sent().empty());

    // Counting from the end keeps the check independent of the fields before the slot: 1 + 4 + 1 =
    // 6, so in a body of 20 bytes the slot is at index 14.
    constexpr size_t kSlotFromEnd = 6; // the slot byte, then the trap index (32-bit) and the tail flag
    // The slot goes out only when it equals the navigated row, as in 2 and 2; a different row, no
    // row (-1) or no slot (-1) all give 255.
    const struct
    {
        const char* name;
        int32_t naviRow;
        int32_t slot;
        uint8_t slotByte;
    } cases[] = {{"the navigated slot", 2, 2, 2},
                 {"another slot than the navigated one", 1, 2, 255},
                 {"nothing navigated", -1, 2, 255},
                 {"no slot", 2, -1, 255}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        skills.m_nNaviRow = c.naviRow;
        ASSERT_EQ(player.SkillStart().StartSkill(static_cast<int32_t>(kOwnSkill), 0, c.slot), 0);
        std::vector<Testing::PeerMessage> requests;
        // Starting a skill may send other messages as well, so only the skill requests, 6 and 8,
        // are counted.
        for (const Testing::PeerMessage& message : Sent())
            if (message.Main() == 6 && message.Sub() == 8) requests.push_back(message);
        ASSERT_EQ(requests.size(), 1u);
        const std::vector<uint8_t> fields = requests[0].Fields();
        EXPECT_EQ(fields.at(fields.size() - kSlotFromEnd), c.slotByte);
        // Ends the action and clears the last skill sent, so the next case starts from the same
        // state and not in the middle of a skill.
        player.EndSkillAction();
        CPacketParser::GetInstance().SetLastSkillSent(0);
    }
    // TearDown does not reset the packet parser, so each test that changes these values puts them
    // back itself.
    CPacketParser::GetInstance().SetInMaze(0);
    CPacketParser::GetInstance().SetLastSkillSent(0);
}

TEST_F(LocalPlayerQuickActionTest, AnActionOfferingItsFollowUpComboShowsTheComboCrossHair)
{
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // Checked beforehand, so that type 2 at the end can only come from the processed entry.
    ASSERT_NE(hud->GetCrossHairType(), 2);
    SubordinationComboTrigger combo;
    tagACTION_BUFFER entry;
    entry.nKind = ACT_SUBORDINATION_COMBO;
    // The entry only points at the trigger, so combo has to live until ActionBufferProcess has
    // returned.
    entry.pTrigger = &combo;
    player.ActionBufferProcess(entry);
    EXPECT_EQ(hud->GetCrossHairType(), 2);
}

TEST_F(LocalPlayerQuickActionTest, ASkillUsedFromItsQuickSlotNamesItselfInTheChat)
{
    tb_Skill_Script script{};
    script.id = kOwnSkillScript;
    script.name = u"Cleave";
    // Adds the script row that kOwnSkill's scriptId refers to. It must be written and loaded
    // before the skill is used, as the notice takes the name from it: "{0} used" becomes "Cleave
    // used".
    Testing::WriteTable(tables.Root(), "tb_Skill_Script", std::vector<tb_Skill_Script>{script});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables.Root())));
    uiStrings[35110] = u"{0} used";
    uiText.Load();
    Loaded(ChattingDialog_cl::kDialogType);
    CPacketParser::GetInstance().SetInMaze(1);
    player.EquipChange(CharacterEquipmentModels::kWeaponSlot, kQuickSkillWeapon);
    player.Stance().SetBattlePose(1);
    // ActionSkill goes through the input window and needs skill input open there; the tests that
    // call StartSkill directly do without it.
    player.InputWindow().SetFlags(LocalPlayerInputWindow::kInputSkill);
    player.RegisterAnimInfo(eMotion_Idle, 5, "Strike", 0);
    CMySkillList::GetInstance().QuickRow(0) = {static_cast<int32_t>(kOwnSkill), 0, 0, 0};
    player.ActionSkill(0);
    EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), static_cast<int32_t>(kOwnSkill)) << "the skill went out";
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    ASSERT_FALSE(chat->GetLines().empty());
    EXPECT_EQ(chat->GetLines().back().text, u"Cleave used") << "the used-skill notice of kind 5";
    EXPECT_EQ(chat->GetLines().back().channelType, 7);
    EXPECT_EQ(chat->GetLines().back().category, 8);
    player.EndSkillAction();
    CPacketParser::GetInstance().SetInMaze(0);
    CPacketParser::GetInstance().SetLastSkillSent(0);
}

// A rider uses neither the skills of its quick slots nor the break skill; off the mount both go out.
TEST_F(LocalPlayerQuickActionTest, ARiderUsesNoQuickSlotSkillNorTheBreakSkill)
{
    CPacketParser::GetInstance().SetInMaze(1);
    player.EquipChange(CharacterEquipmentModels::kWeaponSlot, kQuickSkillWeapon);
    player.Stance().SetBattlePose(1);
    player.InputWindow().SetFlags(LocalPlayerInputWindow::kInputSkill);
    player.RegisterAnimInfo(eMotion_Idle, 5, "Strike", 0);
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.QuickRow(0) = {static_cast<int32_t>(kOwnSkill), 0, 0, 0};
    // The break skill is taken from the special slot, not from the quick row, so both are filled
    // with the same skill. TearDown leaves the special slots alone, which is why the test empties
    // this one at its end.
    skills.m_aSpecialSlot[0].m_nSkillId = static_cast<int32_t>(kOwnSkill);
    // 600 is the mount's object id and kQuickMount its monster row; the same call with 0 for both
    // takes the player off the mount.
    player.RideMonster(hkvVec3(), 600, kQuickMount, 1.0f, 0.5f, nullptr, false);
    ASSERT_NE(player.GetRideMonster(), nullptr);
    const struct
    {
        const char* name;
        void (*use)(CMyPlayer&);
    } uses[] = {{"the first quick slot", [](CMyPlayer& p) { p.ActionSkill(0); }},
                {"the break skill", [](CMyPlayer& p) { p.SkillStart().ActionBreakSkill(); }}};
    // Each use is tried riding, then on foot, then the player mounts again for the next one. The
    // attempt on foot shows that the refusal came from the mount and not from some other
    // condition.
    for (const auto& use : uses)
    {
        SCOPED_TRACE(use.name);
        use.use(player);
        EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), 0) << "riding";
        player.RideMonster(hkvVec3(), 0, 0, 0.0f, 0.0f, nullptr, false);
        use.use(player);
        EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), static_cast<int32_t>(kOwnSkill)) << "on foot";
        player.EndSkillAction();
        // Without this reset the next riding check would still see the skill sent on foot.
        CPacketParser::GetInstance().SetLastSkillSent(0);
        player.RideMonster(hkvVec3(), 600, kQuickMount, 1.0f, 0.5f, nullptr, false);
    }
    player.RideMonster(hkvVec3(), 0, 0, 0.0f, 0.0f, nullptr, false);
    skills.m_aSpecialSlot[0].m_nSkillId = 0;
    CPacketParser::GetInstance().SetInMaze(0);
}

// With the camera's own control mode and attacks facing the camera, a skill turns the player at once to the
// camera's view, unless its facing bits hold the yaw: then the player keeps facing where it did.
TEST_F(LocalPlayerQuickActionTest, AQuickSlotSkillWhoseFacingHoldsTheYawKeepsItUnderTheCamerasAttackFacing)
{
    CPacketParser::GetInstance().SetInMaze(1);
    player.EquipChange(CharacterEquipmentModels::kWeaponSlot, kQuickSkillWeapon);
    player.Stance().SetBattlePose(1);
    player.RegisterAnimInfo(eMotion_Idle, 5, "Strike", 0);
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    camera->SetOrientation(30.0f, 0.0f, -19.0f);
    hkvVec3 view = camera->GetViewDirection();
    // Only the horizontal direction counts for the yaw, so the camera's downward tilt is removed
    // first.
    view.z = 0.0f;
    const float viewYaw = CMover::GetYawFromVector(view);
    // The two cases expect viewYaw and 40; were these nearly equal, the test would pass whichever
    // rule was applied.
    ASSERT_GT(std::fabs(viewYaw - 40.0f), 1.0f);
    COptionManager& options = COptionManager::GetInstance();
    // The options are shared by the whole process, so the current values are kept and put back at
    // the end.
    const int32_t cameraMode = options.GetCameraControlMode();
    const bool faceAttack = options.IsCameraLookAtToAttack();
    options.SetCameraControlMode(1);
    options.SetCameraLookAtToAttack(1);
    const struct
    {
        const char* name;
        uint32_t skill;
        float yaw;
    } cases[] = {{"a skill that lets the camera decide", kOwnSkill, viewYaw},
                 {"a skill that holds the yaw", kQuickYawHoldingSkill, 40.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        player.CurrentAction().SetCurAction(nullptr);
        // The first case leaves the player facing the camera's view, so the yaw and its
        // destination both go back to 40 before each start.
        player.SetOrientationYaw(40.0f);
        player.Turn().SetDestYaw(40.0f);
        ASSERT_EQ(player.SkillStart().StartSkill(static_cast<int32_t>(c.skill), 0, -1), 0);
        EXPECT_NEAR(player.GetDestYaw(), c.yaw, 0.01f);
        EXPECT_NEAR(player.GetYaw(), c.yaw, 0.01f) << "turned at once";
        // A turn is requested in both cases; for the skill that holds the yaw its destination is
        // simply the 40 the player already faces.
        EXPECT_EQ(player.MoveInput().IsTurnRequested(), 1);
        player.EndSkillAction();
        CPacketParser::GetInstance().SetLastSkillSent(0);
    }
    options.SetCameraControlMode(cameraMode);
    options.SetCameraLookAtToAttack(faceAttack ? 1 : 0);
    CLogicCamera_cl::RemoveMainCamera();
    CPacketParser::GetInstance().SetInMaze(0);
}

// A rider's attack keys ask the server for its mount's attack: the first for "DefaultAttack", the second for the
// other attack keys; no skill of the rider's own is asked for.
TEST_F(LocalPlayerQuickActionTest, ARidersAttackKeyAsksTheServerForItsMountsAttack)
{
    CPacketParser::GetInstance().SetInMaze(1);
    player.EquipChange(CharacterEquipmentModels::kWeaponSlot, kQuickSkillWeapon);
    player.Stance().SetBattlePose(1);
    player.RideMonster(hkvVec3(), 600, kQuickMount, 1.0f, 0.5f, nullptr, false);
    ASSERT_NE(player.GetRideMonster(), nullptr);
    // The last value is the byte that tells the two mount attacks apart: 0 for the default attack
    // key, 1 for the special one.
    const struct
    {
        const char* name;
        int32_t binding;
        uint8_t second;
    } cases[] = {{"DefaultAttack", CKeyOption::kDefaultAttack, 0}, {"SpecialAttack", CKeyOption::kSpecialAttack, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        player.AttackInput().ActionAttack(KeyCode(c.binding), 0, 0);
        const std::vector<Testing::PeerMessage> sent = Sent();
        // Exactly one message per key: the mount's attack goes out with no position report or
        // skill request beside it.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 23);
        EXPECT_EQ(sent[0].Sub(), 82);
        Testing::PeerReader fields = sent[0].Reader();
        // The mount is named by the object id given to RideMonster, not by its monster row
        // kQuickMount.
        EXPECT_EQ(fields.U32(), 600u) << "the mount";
        EXPECT_EQ(fields.U8(), c.second);
        EXPECT_EQ(CPacketParser::GetInstance().GetLastSkillSent(), 0) << "no skill of the rider's own";
    }
    player.RideMonster(hkvVec3(), 0, 0, 0.0f, 0.0f, nullptr, false);
    CPacketParser::GetInstance().SetInMaze(0);
}
} // namespace
