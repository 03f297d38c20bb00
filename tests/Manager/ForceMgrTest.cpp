// The force the local player belongs to: members from the server's force information and member records, where
// each member is seen from the local player, their buffs with stacking and clamping, and the questions other
// features ask (blocked actions, invitations, the members' maze), over the real in-game panel and tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/Party/ForceView.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using ForceArgs = std::vector<std::vector<std::string>>;

// The three keys differ in one part at a time. The other zone changes the value at bit 24 from 5
// to 6, and the other world changes the upper 32 bits while keeping zone value 5, so a comparison
// that ignores either part fails a case.
constexpr int64_t kForceHere = (int64_t{0x1234} << 32) | (int64_t{5} << 24);
constexpr int64_t kForceOtherZone = (int64_t{0x1234} << 32) | (int64_t{6} << 24);
constexpr int64_t kForceOtherWorld = (int64_t{0x1235} << 32) | (int64_t{5} << 24);
constexpr uint16_t kForceStackingBuff = 41; // 10 s, stacks up to 3 (kind 0)
constexpr uint16_t kForceShortBuff = 42;    // 1 ms, stacks up to 3 (kind 0)
constexpr uint16_t kForcePlainBuff = 43;    // 10 s, stacks up to 3 (kind 1: no longer)
// This buff has a row of its own, but its script id 999 has no row in the script table.
constexpr uint16_t kForceScriptlessBuff = 44;
constexpr uint16_t kForceUnlimitedBuff = 45; // 10 s, no stack limit (kind 0)
constexpr int16_t kForceDistrict = 1;
constexpr int16_t kNoForceDistrict = 2;
constexpr uint16_t kForceRaidMaze = 500;   // maze type 2
constexpr uint16_t kForceSoloMaze = 501;   // maze type 1
constexpr uint16_t kForceFieldMaze = 502;  // maze type 9

// The kind argument fills stackMode, which decides whether further stacks lengthen the buff. A
// maxStack of 0 means no limit. displayKind is 1 for all rows and comes back as the last argument
// of the expected AddBuff calls.
tb_Buff ForceBuffRow(uint16_t id, uint32_t durationMs, uint8_t kind, uint8_t maxStack, uint16_t scriptId)
{
    tb_Buff row{};
    row.id = id;
    row.durationMs = durationMs;
    row.stackMode = kind;
    row.maxStack = maxStack;
    row.displayKind = 1;
    row.scriptId = scriptId;
    return row;
}

tb_Buff_Script ForceBuffScript(uint16_t id)
{
    tb_Buff_Script row{};
    row.id = id;
    // The name ends in the last digit of the id, so buff 41 gets Buff_1, which the window is
    // expected to show as Buff_1.png. Ids that share a last digit would share an icon.
    row.iconName = u"Buff_" + std::u16string(1, char16_t(u'0' + id % 10));
    return row;
}

tb_Maze_Info ForceMazeRow(uint16_t id, uint8_t kind)
{
    tb_Maze_Info row{};
    row.id = id;
    row.kind = kind;
    return row;
}

// A forceDisabled of 1 turns forces off in the district. The tests expect a district without any
// row to behave the same way for blocked actions.
tb_district ForceDistrictRow(int16_t id, uint8_t forceDisabled)
{
    tb_district row{};
    row.id = static_cast<uint16_t>(id);
    row.forceDisabled = forceDisabled;
    return row;
}

STPartyMemberInfo ForceMemberRecord(uint32_t id, const char16_t* name, int64_t location = kForceHere, uint8_t present = 1)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = 30;
    member.online = present;
    // Index 0 is the map id, index 2 the maximum and index 3 the current state value. The default
    // member therefore has 120 of 500 and counts as neither down nor in a maze.
    member.values = {0, 0, 500, 120};
    member.mapKey = location;
    return member;
}

STPartyUserInfo ForceInfoRecord(uint32_t forceId, uint32_t masterId, std::vector<STPartyMemberInfo> members)
{
    STPartyUserInfo info;
    // The record carries the force id in value1 and the master's id in value2; swapping them would
    // make the force id the master.
    info.value1 = static_cast<int32_t>(forceId);
    info.value2 = static_cast<int32_t>(masterId);
    info.members = std::move(members);
    return info;
}

class ForceMgrTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The force window and the health clip need these movies, so they are registered before
        // the panel is activated. Without them the HasFlashRoot and HasMovieValue checks below
        // would fail.
        for (const char* movie : {"force", "HpState"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        // The empty tables are written first because the four tables below replace theirs; the
        // other way round their rows would be lost. All of it has to be on disk before LoadAll.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Buff>(root, "tb_Buff",
                                     {ForceBuffRow(kForceStackingBuff, 10000, 0, 3, kForceStackingBuff),
                                      ForceBuffRow(kForceShortBuff, 1, 0, 3, kForceShortBuff),
                                      ForceBuffRow(kForcePlainBuff, 10000, 1, 3, kForcePlainBuff),
                                      ForceBuffRow(kForceScriptlessBuff, 10000, 0, 3, 999),
                                      ForceBuffRow(kForceUnlimitedBuff, 10000, 0, 0, kForceUnlimitedBuff)});
        Testing::WriteTable<tb_Buff_Script>(root, "tb_Buff_Script",
                                            {ForceBuffScript(kForceStackingBuff), ForceBuffScript(kForceShortBuff),
                                             ForceBuffScript(kForcePlainBuff), ForceBuffScript(kForceUnlimitedBuff)});
        Testing::WriteTable<tb_Maze_Info>(
            root, "tb_Maze_Info", {ForceMazeRow(kForceRaidMaze, 2), ForceMazeRow(kForceSoloMaze, 1), ForceMazeRow(kForceFieldMaze, 9)});
        Testing::WriteTable<tb_district>(root, "tb_district",
                                         {ForceDistrictRow(kForceDistrict, 0), ForceDistrictRow(kNoForceDistrict, 1)});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Activate();
        PumpAndUpdate();
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        ASSERT_NE(objects.GetMyPlayer(), nullptr);
        // The id is taken from the created player and not fixed here, so tests use myId for the
        // local player and literal ids such as 9, 10 and 11 for the others.
        myId = objects.GetMyPlayerID();
        window = panel->Find<ForceDialog_cl>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->HasFlashRoot());
        HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hud->HasMovieValue(HeadUpDisplay_cl::kHpStateClip));
        // World kind and id are static and shared with other tests, so both are kept before the
        // district is set and put back in TearDown.
        worldKind = GameWorldManager::s_currentWorldKind;
        CForceMgr::GetInstance().SetView(&view);
        worldId = GameWorldManager::s_currentWorldId;
        GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
        GameWorldManager::s_currentWorldId = kForceDistrict;
    }
    void TearDown() override
    {
        // Clear runs while the view is still set and the panel still exists, because clearing also
        // empties the window. The view is detached next, since the singleton would otherwise keep
        // a pointer to a member of this fixture.
        force.Clear();
        force.SetView(nullptr);
        CParty::GetInstance().DeleteParty();
        GameWorldManager::s_currentWorldKind = worldKind;
        GameWorldManager::s_currentWorldId = worldId;
        InGamePanelFixture::TearDown();
    }

    // A force of the local player (here) with the members.
    void Form(std::vector<STPartyMemberInfo> others)
    {
        // The local player is listed too, and is the master of force 3. Its record carries
        // kForceHere, which becomes the key the other members' locations are compared with.
        others.insert(others.begin(), ForceMemberRecord(myId, u"Tester"));
        const STPartyUserInfo info = ForceInfoRecord(3, myId, others);
        force.ReceiveForceInfo(&info);
    }

    Testing::TempDir root;
    CObjectMng objects;
    ForceView view;
    // The force is a singleton, so its members, buffs and flags last beyond a test unless Clear is
    // called.
    CForceMgr& force = CForceMgr::GetInstance();
    uint32_t myId = 0;
    ForceDialog_cl* window = nullptr;
    int32_t worldKind = 0;
    int32_t worldId = 0;
};

TEST_F(ForceMgrTest, TheForceInformationAddsNewMembersRemovesUnlistedOnesAndLeavesStoredOnesAsTheyWere)
{
    Form({ForceMemberRecord(9, u"Ava"), ForceMemberRecord(11, u"Cai")});
    ASSERT_EQ(force.GetForceID(), 3u);
    // Member 11 gets a buff because the second record leaves it out, which lets the test see that
    // the buff disappears with the member.
    force.AddBuff(11, kForceStackingBuff, 1.0f, 1);
    // The first record set flags as well. Clearing them here means that the flags compared at the
    // end come from the second record alone.
    force.ClearChangeFlags(CForceMgr::kMembersChanged | CForceMgr::kMasterChanged);

    // Both name and level differ from the stored Ava. The force record adds and removes members
    // but does not refresh a known one, so u"Ava" and level 30 must survive; UpdateMember is the
    // way to change a stored member.
    STPartyMemberInfo changedAva = ForceMemberRecord(9, u"Ava the Bold");
    changedAva.level = 55;
    const STPartyUserInfo info = ForceInfoRecord(3, myId, {ForceMemberRecord(myId, u"Tester"), changedAva, ForceMemberRecord(10, u"Bo")});
    force.ReceiveForceInfo(&info);

    std::vector<const ForceMember*> members;
    force.GetMemberList(members);
    std::vector<uint32_t> ids;
    for (const ForceMember* member : members) ids.push_back(member->charId);
    // The list is sorted by id and not by arrival, so this expectation also relies on the local
    // player's id being below 9.
    EXPECT_EQ(ids, (std::vector<uint32_t>{myId, 9, 10})) << "in id order";
    ASSERT_NE(force.FindMember(9), nullptr);
    EXPECT_EQ(force.FindMember(9)->name, u"Ava") << "a stored member keeps its values";
    EXPECT_EQ(force.FindMember(9)->level, 30);
    EXPECT_EQ(force.FindMember(10)->changeBits, ForceMember::kAllBits) << "a new member is drawn whole";
    EXPECT_EQ(force.FindMember(11), nullptr);
    EXPECT_EQ(force.FindBuff(11, kForceStackingBuff), nullptr) << "a removed member's buffs go with it";
    EXPECT_EQ(force.GetChangeFlags(), CForceMgr::kMembersChanged) << "the master stayed";
    EXPECT_TRUE(force.HasReceivedInfo());
}

TEST_F(ForceMgrTest, AMasterChangeNeedsAMember)
{
    Form({ForceMemberRecord(9, u"Ava")});
    // The flag is cleared first so that it can show whether ChangeMaster set it. Id 12 is no
    // member, so that call must leave both the master and the flag alone.
    force.ClearChangeFlags(CForceMgr::kMasterChanged);
    EXPECT_FALSE(force.ChangeMaster(12));
    EXPECT_EQ(force.GetMasterID(), myId);
    EXPECT_EQ(force.GetChangeFlags() & CForceMgr::kMasterChanged, 0u);
    EXPECT_TRUE(force.ChangeMaster(9));
    EXPECT_EQ(force.GetMasterID(), 9u);
    EXPECT_NE(force.GetChangeFlags() & CForceMgr::kMasterChanged, 0u);
}

TEST_F(ForceMgrTest, AMemberWhoLeavesThePlaceIsMarkedAndOnceRecomputedIsAbsentWithoutBuffs)
{
    Form({ForceMemberRecord(9, u"Ava")});
    force.AddBuff(9, kForceStackingBuff, 1.0f, 1);
    // A new member starts with all bits set, which would hide the ones UpdateMember adds.
    force.RemoveMemberFlags(9, ForceMember::kAllBits);
    // The update marks the presence change and a pending location check but does not draw. The new
    // state is worked out later, when the window refreshes the member.
    force.UpdateMember(ForceMemberRecord(9, u"Ava", kForceHere, 0));
    EXPECT_EQ(force.FindMember(9)->changeBits, ForceMember::kPresenceBit | ForceMember::kLocationDirtyBit);

    const size_t before = CallCount(ForceDialog_cl::kRootClip);
    // RefreshMember first settles the pending location check, which makes the member absent and
    // drops its buffs, and then draws the result. The call count taken before it keeps earlier
    // movie calls out of the comparison.
    window->RefreshMember(9);
    EXPECT_EQ(force.FindMember(9)->locationState, ForceMember::kAbsent);
    EXPECT_EQ(force.FindBuff(9, kForceStackingBuff), nullptr);
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "ClearBuff", before), (ForceArgs{{"9", "0"}, {"9", "1"}}))
        << "both icon rows are cleared";
    // The absent state reaches the movie as 3.
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "SetPartyListState", before), (ForceArgs{{"9", "3"}}))
        << "the recomputed state is drawn in the same pass";
    EXPECT_FALSE(force.HasMemberChanges(9)) << "the window cleared every bit it drew";
}

// A present member with a maximum above 0 and a current value of 0 is down wherever it is.
// Otherwise the location keys decide between near and elsewhere. Buffs are kept for near and down
// and dropped for elsewhere and absent.
TEST_F(ForceMgrTest, TheLocationStateFollowsPresenceStateValuesAndTheLocationKey)
{
    struct Case
    {
        const char* what;
        int64_t location;
        int32_t maximum;
        int32_t current;
        uint8_t present;
        int32_t state;
        bool keepsBuffs;
    };
    // A current value of 0 means down only when there is a maximum: 0 of 1000 is down even in
    // another world, while 0 of 0 falls through to the location and gives near or elsewhere.
    const Case cases[] = {
        {"near", kForceHere, 500, 120, 1, ForceMember::kNear, true},
        {"down here", kForceHere, 1000, 0, 1, ForceMember::kDown, true},
        {"down elsewhere", kForceOtherWorld, 1000, 0, 1, ForceMember::kDown, true},
        {"no maximum: the location decides", kForceHere, 0, 0, 1, ForceMember::kNear, true},
        {"no maximum elsewhere", kForceOtherZone, 0, 0, 1, ForceMember::kElsewhere, false},
        {"other zone", kForceOtherZone, 500, 120, 1, ForceMember::kElsewhere, false},
        {"other world", kForceOtherWorld, 500, 120, 1, ForceMember::kElsewhere, false},
        {"not present", kForceHere, 500, 120, 0, ForceMember::kAbsent, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        STPartyMemberInfo member = ForceMemberRecord(9, u"Ava", c.location, c.present);
        member.values = {0, 0, c.maximum, c.current};
        Form({member});
        // The buff is added before the state is computed, so its presence afterwards shows what
        // UpdateLocationState did with it.
        force.AddBuff(9, kForceStackingBuff, 1.0f, 1);
        force.UpdateLocationState(9);
        EXPECT_EQ(force.FindMember(9)->locationState, c.state);
        EXPECT_EQ(force.FindBuff(9, kForceStackingBuff) != nullptr, c.keepsBuffs);
        // Without this, member 9 would still be stored in the next case and would keep this case's
        // values, since a force record leaves known members as they are.
        force.Clear();
    }
}

TEST_F(ForceMgrTest, TheLocalPlayersOwnRecordMovesEveryMembersLocation)
{
    Form({ForceMemberRecord(9, u"Ava", kForceOtherZone)});
    force.UpdateLocationState(9);
    ASSERT_EQ(force.FindMember(9)->locationState, ForceMember::kElsewhere);
    // Zone 6 is now the local player's zone as well, so Ava becomes near although no record of
    // hers arrived and UpdateLocationState was not called for her again.
    force.UpdateMember(ForceMemberRecord(myId, u"Tester", kForceOtherZone));
    EXPECT_EQ(force.GetMyLocationKey(), kForceOtherZone);
    EXPECT_EQ(force.FindMember(9)->locationState, ForceMember::kNear);
    EXPECT_NE(force.FindMember(9)->changeBits & ForceMember::kLocationStateBit, 0u);
}

TEST_F(ForceMgrTest, TheLocalPlayersOwnMemberRecordGivesItsPlaceOnceTheLocalPlayerIsMade)
{
    Form({ForceMemberRecord(9, u"Ava")});
    force.UpdateMember(ForceMemberRecord(myId, u"Tester", kForceOtherWorld));
    objects.DestroyMyPlayer();
    // The record is still stored for the member, but with no local player it cannot be recognised
    // as the own one, so the location key stays at the previous world.
    force.UpdateMember(ForceMemberRecord(myId, u"Tester", kForceOtherZone));
    ASSERT_EQ(force.GetMyLocationKey(), kForceOtherWorld) << "no local player, no own record";
    objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
    // UpdateMyLocation takes the key from the member record stored in the meantime, so the server
    // does not have to send it again once the player exists.
    force.UpdateMyLocation();
    EXPECT_EQ(force.GetMyLocationKey(), kForceOtherZone);
}

// The bar is marked when the current value or the maximum changes. The location check is marked
// when the old or the new current value is 0, because that is where a member goes down or rises.
TEST_F(ForceMgrTest, StateValuesMarkTheBarAndADownOrRisingMemberForALocationCheck)
{
    struct Case
    {
        int32_t storedCurrent;
        int32_t current;
        int32_t maximum;
        uint32_t bits;
    };
    const Case cases[] = {
        {120, 120, 500, 0},
        {120, 90, 500, ForceMember::kStateValueBit},
        {120, 120, 600, ForceMember::kStateValueBit},
        {120, 0, 500, ForceMember::kStateValueBit | ForceMember::kLocationDirtyBit},
        {0, 40, 500, ForceMember::kStateValueBit | ForceMember::kLocationDirtyBit},
        {0, 0, 500, ForceMember::kLocationDirtyBit},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.storedCurrent) + " -> " + std::to_string(c.current));
        STPartyMemberInfo member = ForceMemberRecord(9, u"Ava");
        member.values = {0, 0, 500, c.storedCurrent};
        Form({member});
        // The bits of a newly added member are removed so that the exact comparison below sees
        // what UpdateMemberStateValues marks.
        force.RemoveMemberFlags(9, ForceMember::kAllBits);
        force.UpdateMemberStateValues(9, c.current, c.maximum);
        EXPECT_EQ(force.FindMember(9)->changeBits, c.bits);
        EXPECT_EQ(force.FindMember(9)->stateValue, c.current);
        EXPECT_EQ(force.FindMember(9)->maxStateValue, c.maximum);
        force.Clear();
    }
}

// The first stack lasts the row's duration and each further one adds half of the previous step,
// but at least 1 ms. Three stacks of 10 s last 10000 + 5000 + 2500 = 17500 ms, and a fourth adds
// 1250 for 18750.
TEST_F(ForceMgrTest, StackedBuffsLastLongerByHalvingStepsAndTooManyStacksAreLoggedAndClamped)
{
    struct Case
    {
        const char* what;
        uint16_t buff;
        int32_t overlap;
        float duration;
        int32_t storedOverlap;
        bool logged;
    };
    const Case cases[] = {
        {"one stack", kForceStackingBuff, 1, 10000.0f, 1, false},
        {"three stacks", kForceStackingBuff, 3, 17500.0f, 3, false},
        {"five stacks count as three", kForceStackingBuff, 5, 17500.0f, 3, true},
        {"each step at least 1 ms", kForceShortBuff, 3, 3.0f, 3, false},
        {"a kind that does not lengthen", kForcePlainBuff, 3, 10000.0f, 3, false},
        {"four stacks of a buff without a limit", kForceUnlimitedBuff, 4, 18750.0f, 4, false},
        // 10 s, then 5 s, 2.5 s, ... down to the 1 ms floor at the fourteenth stack (10000 / 2^14 < 1): the
        // halving steps sum to 10000 - 10000 / 2^13 ms, and every stack after them adds 1 ms.
        {"two thousand million stacks without a limit", kForceUnlimitedBuff, 2000000000,
         10000.0f + (10000.0f - 10000.0f / 8192.0f) + (2000000000.0f - 14.0f), 2000000000, false},
    };
    Form({ForceMemberRecord(9, u"Ava")});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case has its own capture, so the warning of the five-stack case is not found again
        // in a later one.
        Testing::LogCapture log;
        force.AddBuff(9, c.buff, 2.0f, c.overlap);
        const ForceMemberBuff* buff = force.FindBuff(9, c.buff);
        ASSERT_NE(buff, nullptr);
        // AddBuff takes its start in seconds while the stored start and end are in milliseconds.
        EXPECT_FLOAT_EQ(buff->start, 2000.0f);
        // Floats near 2000000000 are 128 apart and this comparison allows four such steps, about
        // 512 ms. Rounding from adding the start passes, but losing the roughly 19985 ms that the
        // longer early stacks contribute would not.
        EXPECT_FLOAT_EQ(buff->end - buff->start, c.duration);
        EXPECT_EQ(buff->overlap, c.storedOverlap);
        EXPECT_EQ(log.Contains("CForceMgr::AddBuff invalid overlap buff(41) overlap(5)"), c.logged);
        // The same buff is used by several cases in a row, so it is removed to make the next
        // AddBuff a first one and not a restack.
        force.DeleteBuff(9, c.buff);
    }
}

TEST_F(ForceMgrTest, ABuffAddedTwiceIsRestackedInTheWindowAndOneWithoutItsRowsIsIgnored)
{
    Form({ForceMemberRecord(9, u"Ava")});
    const size_t before = CallCount(ForceDialog_cl::kRootClip);
    force.AddBuff(9, kForceStackingBuff, 1.0f, 1);
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "AddBuff", before), (ForceArgs{{"9", "41", "Buff_1.png", "1", "1"}}))
        << "the script row's icon, the member's overlap and the buff row's kind";
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "SetAddEff", before), (ForceArgs{{"9", "41", "1"}}));
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "BuffCoolStart", before), (ForceArgs{{"9", "41", "10000", "9000", "1"}}));
    const size_t second = CallCount(ForceDialog_cl::kRootClip);
    // The second AddBuff replaces start, end and overlap of the stored entry, and the window
    // changes the count of the existing icon instead of adding another.
    force.AddBuff(9, kForceStackingBuff, 3.0f, 2);
    EXPECT_TRUE(Calls(ForceDialog_cl::kRootClip, "AddBuff", second).empty());
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "SetBuffCount", second), (ForceArgs{{"9", "41", "2", "1"}}));
    std::vector<const ForceMemberBuff*> buffs;
    force.GetMemberBuffs(9, buffs);
    ASSERT_EQ(buffs.size(), 1u) << "one entry a buff";
    // Two stacks last 10000 + 5000 = 15000 ms, so a start at 3000 ends at 18000. The time left
    // from the first AddBuff is not carried over.
    EXPECT_EQ(*buffs.front(), (ForceMemberBuff{kForceStackingBuff, 3000.0f, 18000.0f, 2}));

    // Buff 44 has a buff row but no script row, and 77 has no buff row. Either gap is enough for
    // AddBuff to store nothing.
    force.AddBuff(9, kForceScriptlessBuff, 1.0f, 1);
    force.AddBuff(9, 77, 1.0f, 1);
    EXPECT_EQ(force.FindBuff(9, kForceScriptlessBuff), nullptr);
    EXPECT_EQ(force.FindBuff(9, 77), nullptr);

    const size_t removed = CallCount(ForceDialog_cl::kRootClip);
    force.DeleteBuff(9, kForceStackingBuff);
    // The second call finds no stored buff but still tells the window to remove the icon, hence
    // two RemoveBuff calls.
    force.DeleteBuff(9, kForceStackingBuff);
    EXPECT_EQ(force.FindBuff(9, kForceStackingBuff), nullptr);
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "RemoveBuff", removed).size(), 2u) << "also when nothing was left";
}

// An action is blocked when the local player is in a force or matching, and the current district
// allows forces. District 77 has no row and counts as one that does not allow them.
TEST_F(ForceMgrTest, ActionsAreBlockedInAForceOrWhileMatchingOnlyWhereForcesAreAllowed)
{
    struct Case
    {
        const char* what;
        int16_t district;
        bool inForce;
        bool matching;
        bool blocked;
    };
    const Case cases[] = {
        {"alone", kForceDistrict, false, false, false},
        {"in a force", kForceDistrict, true, false, true},
        {"matching", kForceDistrict, false, true, true},
        {"in a force where forces are off", kNoForceDistrict, true, false, false},
        {"in a district without a row", 77, true, false, false},
    };
    auto* matching = panel->Find<ForceAutoMatchingDialog_cl>();
    ASSERT_NE(matching, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameWorldManager::s_currentWorldId = c.district;
        if (c.inForce) Form({ForceMemberRecord(9, u"Ava")});
        // The open dialog is what counts as matching here, which is why the matching case needs no
        // force. It is closed again below so that the next case starts without it.
        if (c.matching) matching->Open(nullptr);
        EXPECT_EQ(force.CheckActionBlocked(false), c.blocked);
        EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), 60292) << "asked not to, it says nothing";
        if (c.matching) matching->Close();
        force.Clear();
    }
}

// Party membership and a district without forces rule out an invitation first. Within a force the
// local player must be the master, and the target must not be a member already.
TEST_F(ForceMgrTest, OnlyAMasterOutsideAPartyInvitesSomebodyNotYetInTheForce)
{
    struct Case
    {
        const char* what;
        int16_t district;
        bool inParty;
        bool inForce;
        bool master;
        uint32_t target;
        bool allowed;
    };
    const Case cases[] = {
        {"alone", kForceDistrict, false, false, false, 20, true},
        {"in a party", kForceDistrict, true, false, false, 20, false},
        {"where forces are off", kNoForceDistrict, false, false, false, 20, false},
        {"a member who is not the master", kForceDistrict, false, true, false, 20, false},
        {"the master", kForceDistrict, false, true, true, 20, true},
        {"the master asking about a member", kForceDistrict, false, true, true, 9, false},
        {"the master without a target", kForceDistrict, false, true, true, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameWorldManager::s_currentWorldId = c.district;
        if (c.inParty)
        {
            // A single record of another player is enough for IsParty to become true.
            CParty::GetInstance().AddPartyUser(ForceMemberRecord(15, u"Pia"));
            ASSERT_TRUE(CParty::GetInstance().IsParty());
        }
        if (c.inForce)
        {
            Form({ForceMemberRecord(9, u"Ava")});
            // Form has made the local player the master, so the case without that right hands the
            // role to member 9.
            force.SetMasterID(c.master ? myId : 9);
        }
        EXPECT_EQ(force.CanInviteToForce(c.target), c.allowed);
        // Both groups are dropped after each case, since a party left over would turn the later
        // allowed cases into refusals.
        CParty::GetInstance().DeleteParty();
        force.Clear();
    }
}

// Members are looked at in id order. One that is absent, on a map of 30000 or above, or in a maze
// of the wrong type is passed over and the search goes on; if nobody fits, the result is null.
TEST_F(ForceMgrTest, TheMembersMazeIsTheFirstPresentMembersMazeThatAForceEntersTogether)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int32_t, uint8_t>> maps; // map id and presence, members 9, 10, 11
        int32_t maze;                                   // 0: none
    };
    const Case cases[] = {
        {"in a raid maze", {{kForceRaidMaze, 1}}, kForceRaidMaze},
        {"a maze type a force does not enter", {{kForceSoloMaze, 1}}, 0},
        {"skips the wrong type for the next", {{kForceSoloMaze, 1}, {kForceFieldMaze, 1}}, kForceFieldMaze},
        {"an absent member does not count", {{kForceRaidMaze, 0}}, 0},
        {"maps from 30000 on are no mazes", {{30000, 1}, {kForceRaidMaze, 1}}, kForceRaidMaze},
        {"a map without a row", {{777, 1}}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<STPartyMemberInfo> members;
        uint32_t id = 9;
        for (const auto& [map, present] : c.maps)
        {
            STPartyMemberInfo member = ForceMemberRecord(id++, u"Ava", kForceHere, present);
            // The map id is the first value of the record. The local player that Form adds keeps 0
            // there, which has no maze row, so a result can come from the listed members alone.
            member.values[0] = map;
            members.push_back(member);
        }
        Form(members);
        const tb_Maze_Info* maze = force.GetMemberMazeInfo();
        // Null is turned into 0 to match the cases that expect no maze.
        EXPECT_EQ(maze ? maze->id : 0, c.maze);
        force.Clear();
    }
}

TEST_F(ForceMgrTest, AMembersNameIsCopiedOnlyWhenItFitsAndTheLocalPlayerAlwaysHasItsOwn)
{
    char16_t buffer[22] = {};
    // Asked before any force is formed, so the name has to come from the local player and not from
    // a member record.
    EXPECT_TRUE(force.GetMemberName(myId, buffer, std::size(buffer))) << "not a member, still the local player";
    EXPECT_EQ(std::u16string(buffer), u"Tester");
    Form({ForceMemberRecord(9, u"Ava")});
    EXPECT_TRUE(force.GetMemberName(9, buffer, std::size(buffer)));
    EXPECT_EQ(std::u16string(buffer), u"Ava");
    // The capacity counts the terminator: three letters need four units, so three are refused. The
    // x marks show whether the last unit was touched by the refused copy.
    char16_t small[3] = {u'x', u'x', u'x'};
    EXPECT_FALSE(force.GetMemberName(9, small, std::size(small))) << "the name and its end need four";
    EXPECT_EQ(small[2], u'x') << "nothing written past the capacity";
    EXPECT_FALSE(force.GetMemberName(12, buffer, std::size(buffer)));
    // A null destination is refused even though the stated capacity would be large enough for the
    // name.
    EXPECT_FALSE(force.GetMemberName(9, nullptr, 22));
}

TEST_F(ForceMgrTest, ReadyMarksAreSetOnceAndResetTogether)
{
    Form({ForceMemberRecord(9, u"Ava"), ForceMemberRecord(10, u"Bo")});
    force.RemoveMemberFlags(9, ForceMember::kAllBits);
    // A new member's ready byte is already 0, so setting 0 is no change and leaves nothing for the
    // window to draw.
    force.SetMemberState(9, 0);
    EXPECT_FALSE(force.HasMemberChanges(9)) << "the same byte marks nothing";
    force.SetMemberState(9, 1);
    force.SetMemberState(10, 1);
    EXPECT_EQ(force.FindMember(9)->changeBits, ForceMember::kReadyBit);
    // The reset covers the whole force and not a single member, so both marks set above must be
    // back at 0.
    force.ResetMemberStates();
    EXPECT_EQ(force.FindMember(9)->ready, 0);
    EXPECT_EQ(force.FindMember(10)->ready, 0);
}

TEST_F(ForceMgrTest, ClearingTheForceEmptiesTheWindowAndEveryValue)
{
    Form({ForceMemberRecord(9, u"Ava")});
    // The frame, the buff and the two maze flags are set up so that each has something to lose;
    // otherwise the checks after Clear would pass on the initial values.
    window->AddMemberFrame(9);
    force.AddBuff(9, kForceStackingBuff, 1.0f, 1);
    force.SetCheckEnterMaze(true);
    force.SetMatchedMaze(true);
    const size_t before = CallCount(ForceDialog_cl::kRootClip);
    force.Clear();
    EXPECT_EQ(force.GetForceID(), 0u);
    EXPECT_EQ(force.GetMasterID(), 0u);
    EXPECT_EQ(force.GetMemberCount(), 0u);
    EXPECT_EQ(force.FindBuff(9, kForceStackingBuff), nullptr);
    EXPECT_FALSE(force.HasReceivedInfo());
    EXPECT_FALSE(force.IsCheckEnterMaze());
    EXPECT_FALSE(force.IsMatchedMaze());
    // Forming the force had set the key to the local player's place. It returns to 0, so the next
    // force does not compare its members with an old location.
    EXPECT_EQ(force.GetMyLocationKey(), 0);
    // The window is told to empty itself exactly once for one Clear, and its leave button is
    // hidden as well.
    EXPECT_EQ(Calls(ForceDialog_cl::kRootClip, "AllClearParty", before).size(), 1u) << "no frame stays";
    EXPECT_EQ(LastCall("ShowPartyLeaveButton"), (std::vector<std::string>{"false"}));
}
} // namespace
