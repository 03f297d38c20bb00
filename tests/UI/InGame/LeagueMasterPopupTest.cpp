// The league window's master pop-up: its edit copies taken from the league at every opening, the drop-down of
// the positions that exist, check buttons that edit bits of the chosen position, the authority change sent after
// a confirmation only when something changed and the player may change it, the position names cut to their field
// and each sent unless a forbidden word holds it back, and the open setting that only the master changes.
#include "tests/Support/PeerRecord.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"
#include "tests/UI/InGame/LeagueWindowFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kMasterPopupClip = LeagueInfoDialog_cl::kMasterPopupClip;

// The player is an ordinary member of grade 4 who holds the position authority. Tests that need
// the master put the player's id into the league's masterId themselves.
class LeagueMasterPopupTest : public Testing::LeagueWindowFixture
{
protected:
    void SetUp() override
    {
        LeagueWindowFixture::SetUp();
        Popup(21015, u"Change {0}?");
        Popup(57015, u"Only the master.", 1);
        uiText.Load();
        me = Member(myId, u"Tester", 4);
        Join({});
        GiveRights(4, LeagueInfoDialog_cl::kPositionAuthority);
    }
    void OpenPopup()
    {
        Click("onClickLeagueWindowMasterBtn");
        ASSERT_TRUE(window->IsMasterPopupOpen());
    }
    // Reads the argument from the recorded invocations because it is an array of entries. The
    // result is empty if the menu was not filled yet.
    std::vector<std::string> DropdownEntries() const
    {
        std::vector<std::string> entries;
        const auto& calls = Container()->InvocationsOn(kMasterPopupClip);
        // Walked from the newest call back and left at the first match, so an earlier filling of
        // the menu does not mix into the result.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        {
            if (call->function != "SetLeagueMasterPopupPermissionDropdownMenu") continue;
            const VScaleformValue& array = call->args.at(0);
            for (uint32_t i = 0; i < array.GetArraySize(); ++i)
            {
                VScaleformValue entry;
                array.GetElement(i, entry);
                entries.push_back(entry.GetString());
            }
            break;
        }
        return entries;
    }
};

TEST_F(LeagueMasterPopupTest, EveryOpeningStartsAtPosition7WithTheLeaguesValues)
{
    OpenPopup();
    // The first argument is the chosen index, the second the allowance typed for the position
    // being left. So 99 is stored for position 7 before index 1 moves the editing to position 5.
    Click("onLeagueMasterPopupPermissionDropdownMenuChange", {1, 99});
    EXPECT_EQ(window->GetEditPosition(), 5);
    EXPECT_EQ(window->GetEditAllowance(7), 99) << "the value typed for the position left is kept";
    Click("onLeagueMasterClose");
    EXPECT_FALSE(window->IsMasterPopupOpen());
    const size_t before = CallCount(kMasterPopupClip);
    // The 99 was not sent, so taking fresh copies from the league brings 250 back.
    OpenPopup();
    EXPECT_EQ(window->GetEditPosition(), 7);
    EXPECT_EQ(window->GetEditAllowance(7), 250);
    EXPECT_EQ(Calls(kMasterPopupClip, "SetLeagueMasterWithdrawal", before), (LeagueArgs{{"250"}}));
}

TEST_F(LeagueMasterPopupTest, TheDropDownHoldsTheFixedPositionsAndTheNamedOnes)
{
    // Only the middle one of the three free positions has a name. Empty names get no entry, so
    // "Warden" is index 4 in the list although it is position 2, and the index must be mapped to a
    // position.
    leagues.EditMyLeague().positionNames = {u"", u"Warden", u""};
    OpenPopup();
    EXPECT_EQ(DropdownEntries(), (std::vector<std::string>{"Vice", "Veteran", "Officer", "Member", "Warden"}));
    Click("onLeagueMasterPopupPermissionDropdownMenuChange", {4, 250});
    EXPECT_EQ(window->GetEditPosition(), 2);
    Click("onLeagueMasterPopupPermissionDropdownMenuChange", {9, 0});
    EXPECT_EQ(window->GetEditPosition(), 2) << "an index past the list keeps the position";
    const size_t before = CallCount(kMasterPopupClip);
    Click("onLeagueMasterPopupPermissionDropdownMenuChange", {3});
    EXPECT_EQ(CallCount(kMasterPopupClip), before) << "a call with one argument does nothing";
}

TEST_F(LeagueMasterPopupTest, TheLeagueInventoryButtonsSetBothItsRights)
{
    OpenPopup();
    // Position 7 starts with 0x011. Button 5 adds 0x004 and 0x008 together, giving 0x01D, and
    // button 4 takes the same two bits away again.
    Click("onLeagueMasterCheckToggle", {5, true});
    EXPECT_EQ(window->GetEditRights(7), 0x011u | 0x004u | 0x008u);
    EXPECT_TRUE(window->HasEditedRight(7, 0x004));
    EXPECT_TRUE(window->HasEditedRight(7, 0x008));
    Click("onLeagueMasterCheckToggle", {4, false});
    EXPECT_EQ(window->GetEditRights(7), 0x011u);
    Click("onLeagueMasterCheckToggle", {6, true});
    EXPECT_EQ(window->GetEditRights(7), 0x011u) << "there is no button 6";
    // Button 0 stands for the bit 0x010, so 0x011 becomes 0x001.
    Click("onLeagueMasterCheckToggle", {0, false});
    EXPECT_EQ(window->GetEditRights(7), 0x001u);
}

TEST_F(LeagueMasterPopupTest, TheAuthorityChangeNamesTheChangedPositionsAndGoesOutAfterTheConfirmation)
{
    OpenPopup();
    size_t boxes = BoxCount();
    Click("onClickLeagueMasterPermissionBtn", {250});
    EXPECT_EQ(BoxCount(), boxes) << "nothing changed";

    // Two positions are edited before one confirmation: button 1 takes 0x001 from position 7, then
    // index 3 moves to position 0, where button 2 adds 0x002. The 250 and the 0 are the allowances
    // of the positions left and confirmed.
    Click("onLeagueMasterCheckToggle", {1, false});
    Click("onLeagueMasterPopupPermissionDropdownMenuChange", {3, 250});
    Click("onLeagueMasterCheckToggle", {2, true});
    Click("onClickLeagueMasterPermissionBtn", {0});
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"21015", "Change Member, Vice?"}})) << "positions walked from 0 to 8";
    EXPECT_TRUE(Sent().empty());
    // The request goes out when the box is answered, not when it opens.
    Answer(21015, 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    STLeagueAuthInfo table;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], table));
    EXPECT_EQ(table.grade[7], 0x010);
    EXPECT_EQ(table.grade[0], 0x002);
    EXPECT_EQ(table.rights[7], 250);
    // Position 4 was not edited and still arrives with its rights, so the message carries the
    // whole table and not just the changes.
    EXPECT_EQ(table.grade[4],
              static_cast<int32_t>(LeagueInfoDialog_cl::kKickAuthority | LeagueInfoDialog_cl::kPositionAuthority));
}

TEST_F(LeagueMasterPopupTest, AnAllowanceChangeNeedsTheAllowanceAuthority)
{
    OpenPopup();
    Click("onLeagueMasterPopupPermissionDropdownMenuChange", {2, 250});
    const size_t boxes = BoxCount();
    // Raises the allowance from 250 to 500. Without the authority this is dropped with no box, yet
    // the same click works as soon as the right is given.
    Click("onClickLeagueMasterPermissionBtn", {500});
    EXPECT_EQ(BoxCount(), boxes) << "grade 4 holds the position authority but not the allowance one";
    GiveRights(4, LeagueInfoDialog_cl::kAllowanceAuthority);
    Click("onClickLeagueMasterPermissionBtn", {500});
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"21015", "Change Officer?"}}));
}

TEST_F(LeagueMasterPopupTest, AMaskedNameIsHeldBackWhileTheCleanOneGoesOutCutToItsField)
{
    OpenPopup();
    const size_t boxes = BoxCount();
    const size_t before = CallCount(kMasterPopupClip);
    // The arguments run from position 3 down to position 1. Position 3 is unchanged, position 2 is
    // held back, and position 1 is cut from 15 characters to the 11 of "Fifteen let".
    Click("onClickLeagueMasterTitleBtn", {"Warden", "grime lord", "Fifteen letters"});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "position 3 kept its name, position 2 is masked";
    STLeaguePositionNameInfo name;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], name));
    EXPECT_EQ(name.positionId, 1);
    EXPECT_EQ(name.name, u"Fifteen let");
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"-1", "That word may not be used."}}));
    EXPECT_TRUE(Calls(kMasterPopupClip, "SetLeagueMasterPopupTitleName", before).empty())
        << "a name went out, so the shown names stay";

    // Position 1 is still stored as "Scout", because sending a new name does not change the local
    // league. It therefore counts as unchanged, and with position 2 masked nothing is left to
    // send.
    Click("onClickLeagueMasterTitleBtn", {"Warden", "grime lord", "Scout"});
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Calls(kMasterPopupClip, "SetLeagueMasterPopupTitleName", before),
              (LeagueArgs{{"Warden", "", "Scout", "Scout", "Scout"}}))
        << "nothing went out: the stored names come back";
}

TEST_F(LeagueMasterPopupTest, ClearingANameSendsItEmpty)
{
    OpenPopup();
    // Position 3 loses its name and is sent. Position 2 is empty already and position 1 keeps
    // "Scout", so neither goes out.
    Click("onClickLeagueMasterTitleBtn", {"", "", "Scout"});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    STLeaguePositionNameInfo name;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], name));
    EXPECT_EQ(name.positionId, 3);
    EXPECT_EQ(name.name, u"");
}

TEST_F(LeagueMasterPopupTest, OnlyTheMasterOpensOrClosesTheLeague)
{
    size_t boxes = BoxCount();
    // Asking for the state the league already has ends before the master check, so even an
    // ordinary member gets no box.
    Click("onLeagueMasterSelectPublicToggle", {true});
    EXPECT_EQ(BoxCount(), boxes) << "the league is open already";
    Click("onLeagueMasterSelectPublicToggle", {false});
    EXPECT_EQ(Boxes(boxes), (LeagueArgs{{"57015", "Only the master."}}));
    EXPECT_TRUE(Sent().empty());
    // The player's grade stays 4; being named as the league's master is what allows the change.
    leagues.EditMyLeague().masterId = static_cast<int32_t>(myId);
    Click("onLeagueMasterSelectPublicToggle", {false});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(sent[0].Sub(), 70);
    EXPECT_EQ(fields.U32(), static_cast<uint32_t>(kLeagueId));
    // Zero stands for the closed league.
    EXPECT_EQ(fields.U8(), 0);
}

TEST_F(LeagueMasterPopupTest, TheWindowSoundPlaysWhenThePopUpShowsOrHidesAndTheSettingSoundWithTheToggle)
{
    using Sounds = Testing::UISoundLog::Sounds;
    // Take empties the log, so each expectation below sees just the sounds of the step before it.
    Testing::UISoundLog sounds;
    OpenPopup();
    EXPECT_EQ(sounds.Take(), (Sounds{{"Window_Normal", 2}}));
    // Showing a shown pop-up or hiding a hidden one must stay silent: the sound belongs to the
    // change, not to the call.
    window->ShowMasterPopup(true);
    EXPECT_TRUE(sounds.Take().empty()) << "already shown";
    Click("onLeagueMasterClose");
    EXPECT_EQ(sounds.Take(), (Sounds{{"Window_Normal", 3}}));
    window->ShowMasterPopup(false);
    EXPECT_TRUE(sounds.Take().empty()) << "already hidden";
    // The toggle is refused to anyone but the master, so the player has to become it for the
    // setting to change.
    leagues.EditMyLeague().masterId = static_cast<int32_t>(myId);
    Click("onLeagueMasterSelectPublicToggle", {false});
    EXPECT_EQ(sounds.Take(), (Sounds{{"GameSetting_Off", 4}}));
    EXPECT_EQ(Sent().size(), 1u);
}
} // namespace
