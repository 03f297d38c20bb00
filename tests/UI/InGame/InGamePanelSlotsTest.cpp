// The in-game panel's slots after creation: every dialog and widget of the two tables, in its slot, with its
// movies, flags and load type; the empty slots null; the child list in slot order; no movie loaded. The rows below
// are the slots' raw numbers; a dialog's own test may state its row instead (StatedSlotRows.h), and is checked here
// with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/ComboUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/OverheadDisplayMovieFiles.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "tests/UI/InGame/InGamePanelFixture.h"
#include "tests/UI/InGame/StatedSlotRows.h"

namespace
{
using Testing::ExpectedSlot;
using Testing::InGamePanelFixture;

// Each row gives the slot number, the class name, the movies, the dialog flags and the load type,
// as CreationFillsEverySlotOfTheTablesAndLeavesTheEmptyOnesNull compares them. The flags are
// compared only for dialogs, so the 0x0 in a widget's row is a filler that no check reads. Slot
// 104 is neither here nor in kEmptySlots: the 109 rows and 12 empty slots make 121, so the total
// of 122 needs one row from StatedSlotRows for it. The rows have to match what creation makes, in
// class name as well as in number.
const ExpectedSlot kExpectedSlots[] = {
    {0, "InventoryDialog_cl", {u"inventory"}, 0xa7, 8},
    {1, "EquipmentDialog_cl", {u"equip"}, 0xa7, 8},
    {2, "BankDialog_cl", {u"bank"}, 0xa7, 8},
    {3, "SkillDialog_cl", {u"skill"}, 0xa7, 8},
    {4, "QuickSlotDialog_cl", {u"hotkey"}, 0x4, 8},
    {5, "ShopDialog_cl", {u"shop"}, 0xa7, 8},
    {7, "UpgradeDialog_cl", {u"upgrade"}, 0xa7, 4},
    {8, "QuestDialog_cl", {u"quest"}, 0xa7, 8},
    {9, "ChattingDialog_cl", {u"chatting"}, 0x1f0, 8},
    {10, "PartyDialog_cl", {u"party"}, 0x1f0, 8},
    {11, "CinemaTalkDialog_cl", {u"cinamatalk"}, 0x0, 8},
    {12, "MazeResultDialog_cl", {u"result"}, 0x11, 8},
    {13, "NPCTalkDialog_cl", {u"NPC_conv"}, 0x87, 8},
    {14, "TutorialDialog_cl", {u"tutorialsmallpopup"}, 0x1e4, 4},
    {16, "StatusDialog_cl", {u"status"}, 0xa7, 8},
    {17, "RevivalDialog_cl", {u"revival"}, 0x10, 4},
    {19, "QuestAlramDialog_cl", {u"questalarm"}, 0x1f0, 8},
    {20, "WorldMapDialog_cl", {u"totalmap"}, 0x23, 4},
    {21, "ProductionDialog_cl", {u"production"}, 0xa7, 4},
    {22, "TitleDialog_cl", {u"title"}, 0xa7, 4},
    {23, "CommunityDialog_cl", {u"community"}, 0xa7, 8},
    {24, "AddFriendDialog_cl", {u"addfriend"}, 0x1, 4},
    {25, "AddBlockDialog_cl", {u"blockfriend"}, 0x1, 4},
    {27, "SocketDialog_cl", {u"socket"}, 0xa7, 4},
    {28, "MailMainDialog_cl", {u"mail"}, 0xa7, 8},
    {29, "MailWriteDialog_cl", {u"mailwrite"}, 0x1, 4},
    {30, "MailReadDialog_cl", {u"mailRead"}, 0x1, 8},
    {31, "PersonalTradeDialog_cl", {u"personaltrade"}, 0x10, 4},
    {32, "QuickMenuDialog_cl", {u"quickmenu"}, 0x1f0, 8},
    {34, "SoulMetryDialog_cl", {u"soulmetry"}, 0xa7, 4},
    {35, "PersonalShopDialog_cl", {u"personalshop"}, 0xa7, 4},
    {36, "SystemMenuDialog_cl", {u"systemmenu"}, 0x1, 8},
    {37, "LeagueManagerDialog_cl", {u"leaguemanagement"}, 0xa7, 4},
    {38, "AchievementDialog_cl", {u"gameProgressWindow"}, 0xa7, 8},
    {39, "ItemInfoDialog_cl", {u"informationitem"}, 0xa7, 4},
    {40, "HelpDialog_cl", {u"help"}, 0xa7, 4},
    {41, "OptionDialog_cl", {u"optionSetting"}, 0xa7, 4},
    {42, "AnotherInfoDialog_cl", {u"characterinfo"}, 0xa7, 4},
    {43, "RewardPopupDialog_cl", {u"rewardwindow"}, 0x7, 4},
    {44, "PackageRandomBoxDialog_cl", {u"packagebox"}, 0xa7, 4},
    {45, "QuillmarshDialogBase_cl", {u"partysearch"}, 0xa7, 4},
    {46, "QuillmarshDialogBase_cl", {u"partyfind"}, 0xa7, 4},
    {47, "PartyAutoSearchDialog_cl", {u"partyautomatching"}, 0x8, 4},
    {48, "LargeHelpPopupDialog_cl", {u"tutorialbigpopup"}, 0x11, 4},
    {49, "RegionalMovementDialog_cl", {u"regionalmovement"}, 0x9, 4},
    {50, "AkashicRecordDialog_cl", {u"akashicrecordmake"}, 0xa7, 4},
    {51, "WebNoticeDialog_cl", {u"WebNotify"}, 0xa7, 4},
    {52, "CubeInventoryDialog_cl", {u"myroominven"}, 0xb5, 8},
    {53, "HelperInfoDialog_cl", {u"helper"}, 0xa7, 4},
    {54, "HelperRegisterDialog_cl", {u"registerhelper"}, 0xa7, 4},
    {55, "LeagueInfoDialogEx_cl", {u"leaguewindow"}, 0xa7, 4},
    {56, "LeagueListDialog_cl", {u"leagueranking"}, 0xa7, 4},
    {57, "AnotherLeagueInfoDialog_cl", {u"leagueinformation"}, 0xa7, 4},
    {58, "LeagueApplicantDialog_cl", {u"leaguesupport"}, 0xa7, 4},
    {59, "AttendanceCheckDialog_cl", {u"attendancecheck"}, 0xa7, 8},
    {60, "HelpPopupDialog_cl", {u"helppopup"}, 0x1e6, 4},
    {61, "ServerRadioDialog_cl", {u"cashradiopopup"}, 0xa7, 4},
    {62, "NameChangeDialog_cl", {u"cashnamechangepopup"}, 0xa7, 4},
    {63, "SkillResetDialog_cl", {u"cashskillinitializepopup"}, 0xa7, 4},
    {64, "ExchangeDialog_cl", {u"exchange"}, 0xa7, 4},
    {65, "ItemSealingDialog_cl", {u"sealing"}, 0xa7, 4},
    {66, "BroachDialog_cl", {u"brooch"}, 0xa7, 4},
    {67, "QuillmarshDialogBase_cl", {u"Fixing"}, 0xa7, 4},
    {68, "BroachComposeDialog_cl", {u"broochcompose"}, 0xa7, 4},
    {69, "KeyInfoDialog_cl", {u"operatingguide"}, 0xa7, 4},
    {70, "DisAssembleRewardDlg_cl", {u"division"}, 0x7, 4},
    {71, "GachaUseDialog_cl", {u"gachapopup"}, 0xa7, 4},
    {72, "GachaResultDialog_cl", {u"gacharesult"}, 0xaf, 4},
    {73, "RankingListDialog_cl", {u"ranking"}, 0xa7, 4},
    {74, "SocialItemUseDialog_cl", {u"socialitem"}, 0xb5, 4},
    {75, "CultivationDialog_cl", {u"cultivation"}, 0xa7, 4},
    {76, "LeagueInventoryDialog_cl", {u"leagueinven"}, 0xa7, 8},
    {77, "LeagueEntrustDialog_cl", {u"leagueentrust"}, 0xa7, 4},
    {78, "ForceDialog_cl", {u"force"}, 0x1f0, 8},
    {79, "ForceAutoMatchingDialog_cl", {u"forceautomatching"}, 0x10, 4},
    {81, "MyRoomNoticeDialog_cl", {u"myroomboard"}, 0xa7, 4},
    {84, "QuillmarshDialogBase_cl", {u"itemOptionChange"}, 0xa7, 4},
    {86, "QuillmarshDialogBase_cl", {u"weeklymission"}, 0xa7, 4},
    {87, "CouponInputDialog_cl", {u"couponinput"}, 0xa7, 4},
    {88, "RaidRankingResultDialog_cl", {u"district6ranking"}, 0xa7, 4},
    {89, "SoulStoneManagementDialog_cl", {u"soulstone"}, 0xa7, 4},
    {90, "BattleArenaDialog_cl", {u"battlearena"}, 0xa7, 4},
    {91, "BattleArenaAutoMatchingDialog_cl", {u"battleautomatching"}, 0xb0, 4},
    {92, "BattleArenaResultDialog_cl", {u"battlearenaresult"}, 0xa3, 4},
    {93, "WebCashShopDialog_cl", {u"webcashshop"}, 0xa7, 4},
    {94, "WorldEventDialog_cl", {u"event"}, 0xa7, 4},
    {96, "TeleportDialog_cl", {u"transport"}, 0xa7, 4},
    {97, "HeadUpDisplay_cl", {u"crosshair", u"HpState"}, 0x0, 8},
    {98, "MiniMapControl_cl", {u"minimap"}, 0x0, 8},
    {99, "ToolTip_cl", {}, 0x0, 4},
    {100, "SkillNaviUI_cl", {u"skillnavi"}, 0x0, 8},
    {101, "SkillGageUI_cl", {u"skillgage"}, 0x0, 8},
    {102, "QuillmarshContextMenu_cl", {}, 0x0, 4},
    {103, "ComboUI_cl", {u"combo"}, 0x0, 8},
    {105, "CasualRaidTimerUI_cl", {u"casualraidtimer"}, 0x0, 4},
    {107, "DefensiveWeaponUI_cl", {u"mechhud"}, 0x0, 4},
    {109, "MazeEnterUI_cl", {u"maze"}, 0x0, 8},
    {110, "UpgradeResultUI_cl", {u"upgraderesult"}, 0x0, 4},
    {111, "GamePadHelperUI_cl", {u"gamepad"}, 0x0, 4},
    {112, "GeneralMessageAlarmUI_cl", {u"totalmessegedevice"}, 0x0, 8},
    {113, "CashShopUI_cl", {u"cashshop"}, 0x0, 4},
    {114, "InfiniteTowerDialog_cl", {u"infinitemaze"}, 0x0, 4},
    {115, "BossStringUI_cl", {u"bossstring"}, 0x0, 8},
    {116, "PrologueStringUI_cl", {u"prologuestring"}, 0x0, 4},
    {117, "CasualRaidEnterUI_cl", {u"specialmazeenterance"}, 0x0, 4},
    {118, "QuillmarshUIBase_cl", {u"steelgraveenterance"}, 0x0, 4},
    {119, "TargetUI_cl", {u"target"}, 0x0, 8},
    {120, "BattleArenaScoreBoard_cl", {u"battlescoreboard"}, 0x0, 4},
    {121, "BattleArenaKillAlarm_cl", {u"battlekillalarm"}, 0x0, 4},
};

// A slot may stay in this list after a dialog's own test states a row for it. The checks pass each
// number through IsStated first, so such a slot counts as filled and is not expected to be null.
constexpr int32_t kEmptySlots[] = {6, 15, 18, 26, 33, 80, 82, 83, 85, 95, 106, 108};

// The rows above and the rows the dialogs' own tests state, in slot order.
std::vector<ExpectedSlot> AllExpectedSlots()
{
    // Works on a copy, because the stated rows come back as a reference to a const list and both
    // sets have to be merged and sorted.
    std::vector<ExpectedSlot> rows(std::begin(kExpectedSlots), std::end(kExpectedSlots));
    const std::vector<ExpectedSlot>& stated = Testing::StatedSlotRows();
    rows.insert(rows.end(), stated.begin(), stated.end());
    // The stated rows were appended at the end, so without the sort they would stand after slot
    // 121. Two checks depend on the order: the duplicate check compares only neighbours, and the
    // child list is compared position by position.
    std::sort(rows.begin(), rows.end(), [](const ExpectedSlot& a, const ExpectedSlot& b) { return a.index < b.index; });
    return rows;
}

// Tells whether a dialog's own test has taken over the slot. Both uses of kEmptySlots ask it, so
// the count and the null check agree on which slots are still empty.
bool IsStated(int32_t index)
{
    const std::vector<ExpectedSlot>& stated = Testing::StatedSlotRows();
    return std::any_of(stated.begin(), stated.end(), [index](const ExpectedSlot& row) { return row.index == index; });
}

// Adds nothing to the fixture and only gives these tests their own suite name. The panel they read
// comes from InGamePanelFixture.
class InGamePanelSlotsTest : public InGamePanelFixture
{
};

// Checks the bookkeeping of the rows first and the objects afterwards, so that a slot forgotten in
// both lists fails here and does not go unchecked.
TEST_F(InGamePanelSlotsTest, CreationFillsEverySlotOfTheTablesAndLeavesTheEmptyOnesNull)
{
    const std::vector<ExpectedSlot> all = AllExpectedSlots();
    // Counts only the empty slots that no stated row fills. If slot 6 got a stated row, the rows
    // would grow by one and this count would drop by one, leaving the sum unchanged.
    const auto stillEmpty =
        std::count_if(std::begin(kEmptySlots), std::end(kEmptySlots), [](int32_t index) { return !IsStated(index); });
    // Slots 0 to 121 make 122, and each must be either filled or empty. The sum alone would also
    // accept one slot stated twice and another missing, which is why the loop below looks for
    // duplicates.
    ASSERT_EQ(all.size() + static_cast<size_t>(stillEmpty), 122u);
    // Starts at 1 because each row is compared with the one before it. Equal slot numbers are
    // neighbours after the sort.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_NE(all[i - 1].index, all[i].index) << "two rows state slot " << all[i].index;
    for (const ExpectedSlot& expected : all)
    {
        // Names the class in each failure message of this pass, since the checks below are the
        // same for all rows.
        SCOPED_TRACE(expected.className);
        // GetDialog takes the widgets' slot numbers as well as the dialogs', so one loop can cover
        // both tables.
        QuillmarshUIBase_cl* object = panel->GetDialog(expected.index);
        // Ends the test at the first missing object, because the lines below call methods on the
        // pointer.
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->GetClassName(), expected.className);
        // Compares the whole list, order included: slot 97 must give crosshair before HpState, and
        // the tooltip in slot 99 must give an empty list.
        EXPECT_EQ(object->GetMovieNames(), expected.movies);
        EXPECT_EQ(object->GetOptionFlags(), expected.loadType);
        EXPECT_FALSE(object->HasFlashRoot()) << "creation loads no movie";
        EXPECT_TRUE(object->GetEnable());
        // The slot number decides what kind of object is expected: below kDialogTypeCount it must
        // derive from QuillmarshDialogBase_cl, and from there on it must not. A widget made in a
        // dialog slot fails here even if its name and movies match.
        auto* dialog = dynamic_cast<QuillmarshDialogBase_cl*>(object);
        EXPECT_EQ(dialog != nullptr, expected.index < InGamePanel_cl::kDialogTypeCount);
        if (dialog)
        {
            // Only dialogs have these flags, so the comparison sits behind the cast.
            EXPECT_EQ(dialog->GetDialogFlags(), expected.dialogFlags);
        }
    }
    for (const int32_t empty : kEmptySlots)
    {
        // A stated slot was already checked as filled in the loop above, and expecting null for it
        // here would contradict that.
        if (IsStated(empty)) continue;
        EXPECT_EQ(panel->GetDialog(empty), nullptr) << empty;
    }
}

// Children are packed without gaps, so a child's position is not its slot number.
TEST_F(InGamePanelSlotsTest, TheChildListHoldsTheDialogsBeforeTheWidgetsAndIsSearchedByClassName)
{
    UIObjectList& children = panel->GetChildren();
    const std::vector<ExpectedSlot> all = AllExpectedSlots();
    // Must stop the test on a mismatch, because the loop below uses the child's position as an
    // index into the expected rows.
    ASSERT_EQ(children.GetCount(), all.size());
    // Compares position with position in the sorted rows. As long as slot 6 is empty, child 6 is
    // UpgradeDialog_cl from slot 7. Dialogs come before widgets because their slot numbers are
    // lower.
    for (size_t i = 0; i < children.GetCount(); ++i)
        EXPECT_STREQ(children.Get(i)->GetClassName(), all[i].className) << i;
    // The names cover the first slot, one in the middle and the last, and the result must be the
    // very object in the slot, not just one of the same class.
    EXPECT_EQ(panel->FindUIObject("InventoryDialog_cl"), panel->GetDialog(0));
    EXPECT_EQ(panel->FindUIObject("LeagueInfoDialogEx_cl"), panel->GetDialog(55));
    EXPECT_EQ(panel->FindUIObject("BattleArenaKillAlarm_cl"), panel->GetDialog(121));
    EXPECT_EQ(panel->DialogOfType(3)->GetExtraClipNames(),
              (std::vector<std::string>{"SkillClass", "SkillAkashic", "SkillSocial"}));
    // The clip names are compared separately from the movie names, and the spelling differs: slot
    // 97 has the movie crosshair but the clip CrossHair.
    EXPECT_EQ(panel->GetDialog(97)->GetExtraClipNames(), (std::vector<std::string>{"CrossHair", "HpState"}));
}

// Goes through three states in turn: panel registered, dialogs released, panel unregistered. Each
// state is undone before the next, so that a null result has only one possible cause.
TEST_F(InGamePanelSlotsTest, TheTypedFinderReachesEachClassInItsSlotAsGetDialogReadsIt)
{
    EXPECT_EQ(FindPanel<InGamePanel_cl>(), panel);
    EXPECT_EQ(FindDialog<InventoryDialog_cl>(), panel->GetDialog(0));
    EXPECT_EQ(FindDialog<LeagueInfoDialogEx_cl>(), panel->GetDialog(55));
    EXPECT_EQ(FindDialog<ComboUI_cl>(), panel->GetDialog(103));
    EXPECT_EQ(FindDialog<BattleArenaKillAlarm_cl>(), panel->GetDialog(121));
    // The comparisons above would also hold if both sides were null. This one shows that the
    // finder really returns an object.
    EXPECT_NE(FindDialog<InventoryDialog_cl>(), nullptr);

    panel->SetDialogsUnloaded(true);
    EXPECT_EQ(FindDialog<InventoryDialog_cl>(), nullptr) << "the dialogs read as missing while released";
    EXPECT_EQ(FindDialog<ComboUI_cl>(), panel->GetDialog(103)) << "the widgets stay";
    // The dialogs have to be readable again before the panel is unregistered, otherwise the null
    // expected below would prove nothing about the registry.
    panel->SetDialogsUnloaded(false);

    UnregisterPanel(InGamePanel_cl::kClassName);
    EXPECT_EQ(FindDialog<InventoryDialog_cl>(), nullptr) << "no registered in-game panel";
    EXPECT_EQ(FindPanel<InGamePanel_cl>(), nullptr);
    // Puts the panel back under its class name, so the registry is again as the test found it.
    RegisterPanel(InGamePanel_cl::kClassName, panel);
}

// The release flag is switched on and off without deinitializing the panel, so the dialog slots
// must read as filled again once it is cleared.
TEST_F(InGamePanelSlotsTest, WhileReleasedTheDialogsReadAsMissingAndTheWidgetsStay)
{
    panel->SetDialogsUnloaded(true);
    // Runs over the dialog slots only. Empty ones are null in any case; the filled ones show the
    // effect of the flag.
    for (int32_t type = 0; type < InGamePanel_cl::kDialogTypeCount; ++type)
        EXPECT_EQ(panel->GetDialog(type), nullptr) << type;
    EXPECT_STREQ(panel->GetDialog(103)->GetClassName(), "ComboUI_cl");
    // Toggling goes by the same rule as reading: a released dialog cannot be toggled, and the call
    // reports false.
    EXPECT_FALSE(panel->Toggle(0, nullptr));
    panel->SetDialogsUnloaded(false);
    // Reads a dialog after the flag is cleared, to show that the release was not final.
    EXPECT_STREQ(panel->GetDialog(50)->GetClassName(), "AkashicRecordDialog_cl");
    // 122 is the first number past the last slot, 121. Together with -1 and 1000 it checks both
    // ends of the range, which must give null and not read outside the slots.
    for (const int32_t outside : {-1, 122, 1000})
        EXPECT_EQ(panel->GetDialog(outside), nullptr) << outside;
}

// Unlike SetDialogsUnloaded, deinitializing takes the widgets too, so the loop runs to kSlotCount
// and not to kDialogTypeCount.
TEST_F(InGamePanelSlotsTest, DeinitializingReleasesEverySlotAndTogglesNothingAfterwards)
{
    panel->Deinitialize();
    EXPECT_TRUE(panel->AreDialogsUnloaded());
    for (int32_t index = 0; index < InGamePanel_cl::kSlotCount; ++index)
        EXPECT_EQ(panel->GetDialog(index), nullptr) << index;
    // The child list must be emptied together with the slots, or it would still list objects that
    // the panel has let go.
    EXPECT_EQ(panel->GetChildren().GetCount(), 0u);
    EXPECT_FALSE(panel->Toggle(0, nullptr));
    EXPECT_EQ(GetInGamePanel(), nullptr) << "the panel left the registry";
}

// Needs no panel: the choice is program-wide, made by one function and read by another. Both
// values are tried in one test, so the second pass also shows that a later choice replaces an
// earlier one.
TEST(OverheadDisplayMovieFilesTest, ThePlatesFollowThePackedSwitch)
{
    for (const bool packed : {true, false})
    {
        SCOPED_TRACE(packed);
        ChooseOverheadDisplayMovieFiles(packed);
        // Read after the choice in each pass, so the names checked belong to the current value of
        // the switch.
        const OverheadDisplayMovieFiles& files = GetOverheadDisplayMovieFiles();
        // Only the extension depends on the switch, so the folder and base names are written once
        // below: with packed true the monster's plate is GUI\targetmarker.gfx, with false
        // GUI\targetmarker.swf.
        const std::string extension = packed ? ".gfx" : ".swf";
        EXPECT_EQ(std::string(files.character.AsChar()), "GUI\\HeadUpStat" + extension);
        EXPECT_EQ(std::string(files.speechBubble.AsChar()), "GUI\\speechbubble" + extension);
        EXPECT_EQ(std::string(files.portal.AsChar()), "GUI\\HeadUpStat" + extension) << "portals share it";
        EXPECT_EQ(std::string(files.monster.AsChar()), "GUI\\targetmarker" + extension);
    }
}
} // namespace
