// The party on the in-game panel: the party frame's bars, names and leader marks, the head-up display's leader
// mark and party-leave button, and the members' buff icons, with the local player and real buff tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

constexpr const char* kFrameClip = PartyDialog_cl::kRootClip;
constexpr const char* kHpStateClip = HeadUpDisplay_cl::kHpStateClip;
// The map id sits in the upper 32 bits and the channel starts at bit 24, so this is map 0x1234
// (4660) on channel 5.
constexpr int64_t kHere = (int64_t{0x1234} << 32) | (int64_t{5} << 24);
// The map is the same as in kHere and just the channel differs, 6 instead of 5; that alone makes a
// member count as elsewhere.
constexpr int64_t kElsewhere = (int64_t{0x1234} << 32) | (int64_t{6} << 24);
constexpr uint16_t kStackingBuff = 41; // 10 s, stacks up to 3 (mode 0)
constexpr uint16_t kSingleBuff = 42;   // 4 s, mode 1
constexpr uint16_t kTwoStackBuff = 43; // 10 s, stacks up to 2 (mode 0)
constexpr uint32_t kPartySupporterMonster = 9001;
// The supporter's tb_Helper row and its kind, the class the frame pictures it by (portrait 104 - 99).
constexpr uint32_t kSupporterRow = 31;
constexpr uint8_t kSupporterClass = 104;

// The icon group is the row's fourth column; the third holds another kind, which the frame must not show.
tb_Buff PartyBuffRow(uint16_t id, uint32_t durationMs, uint8_t mode, uint8_t maxStack, uint8_t group)
{
    tb_Buff row{};
    row.id = id;
    row.durationMs = durationMs;
    row.stackMode = mode;
    row.maxStack = maxStack;
    // The value 7 differs from the groups 1 and 2 used by the rows, so a frame that read this
    // column would show up in the expected calls.
    row.buffKind = 7;
    row.displayKind = group;
    // The buff shares its id with its script row, which is how buff 41 comes to its icon name
    // Buff_Might.
    row.scriptId = id;
    return row;
}

// The icon name is given without an extension; the frame is expected to receive it with one, as in
// Buff_Might.png.
tb_Buff_Script BuffScript(uint16_t id, const char16_t* icon)
{
    tb_Buff_Script row{};
    row.id = id;
    row.iconName = icon;
    return row;
}

// The tests drive the CParty singleton and then read back the calls that reached the movie clips.
// CallCount taken before a step and handed to Calls limits the result to what came after that
// step; without it Calls covers the whole test, SetUp included. The party and the force outlive
// the fixture, so each test has to hand them back empty.
class PartyHudTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Both movies are registered before Activate, because the frame's Flash root and the
        // HpState clip are asserted right after the panel starts.
        for (const char* movie : {"party", "HpState"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Buff>(
            root, "tb_Buff", {PartyBuffRow(kStackingBuff, 10000, 0, 3, 2), PartyBuffRow(kSingleBuff, 4000, 1, 0, 1),
                    PartyBuffRow(kTwoStackBuff, 10000, 0, 2, 2)});
        Testing::WriteTable<tb_Buff_Script>(
            root, "tb_Buff_Script", {BuffScript(kStackingBuff, u"Buff_Might"), BuffScript(kSingleBuff, u"Buff_Haste"),
                    BuffScript(kTwoStackBuff, u"Buff_Ward")});
        Testing::WriteTable<tb_Monster>(root, "tb_Monster", {Testing::MonsterRow(kPartySupporterMonster)});
        Testing::WriteTable<tb_Helper>(root, "tb_Helper", {{kSupporterRow, kSupporterClass, 0, {}, {}}});
        Testing::WriteCharacterParts(root);
        // LoadAll comes after the last table is written and before the panel and player are
        // created, so both start with the buff, monster and helper rows loaded.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Activate();
        PumpAndUpdate();
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        ASSERT_NE(objects.GetMyPlayer(), nullptr);
        myId = objects.GetMyPlayerID();
        frame = panel->Find<PartyDialog_cl>();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->HasFlashRoot());
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hud->HasMovieValue(HeadUpDisplay_cl::kHpStateClip));
        // The local player's own record is not listed as a member; it sets the own location to
        // kHere, against which the members added by Join count as here or elsewhere.
        STPartyMemberInfo me;
        me.charId = myId;
        me.mapKey = kHere;
        party.AddPartyUser(me);
    }
    void TearDown() override
    {
        // Ending the party still sends calls to the head-up display and removes map icons, so it
        // has to happen before the base class takes the panel down.
        party.DeleteParty();
        CForceMgr::GetInstance().Clear();
        InGamePanelFixture::TearDown();
    }

    void Join(uint32_t id, int64_t location, int32_t hp = 120)
    {
        STPartyMemberInfo member;
        member.charId = id;
        member.name = u"Ria";
        member.level = 30;
        member.online = 1;
        // The third value is the maximum HP and the fourth the current HP, so the default member
        // shows 120 of 500 and hp 0 makes it down. The first value is the map id, which matters
        // for the own record.
        member.values = {0, 0, 500, hp};
        member.mapKey = location;
        party.AddPartyUser(member);
    }

    Testing::TempDir root;
    CObjectMng objects;
    // This refers to the one shared party, not to a fresh one for each test.
    CParty& party = CParty::GetInstance();
    uint32_t myId = 0;
    // The panel owns both dialogs; these pointers are good only as long as it lives.
    PartyDialog_cl* frame = nullptr;
    HeadUpDisplay_cl* hud = nullptr;
};

using Args = std::vector<std::vector<std::string>>;

// Each of the members 10, 11 and 12 fails one condition for an icon while meeting the others, so 9
// alone remains and each condition is tested by itself.
TEST_F(PartyHudTest, MembersHereWithACharacterHaveAPartyIconOnBothMapsUntilThePartyEnds)
{
    const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    const WorldMapDialog_cl* worldMap = FindDialog<WorldMapDialog_cl>();
    ASSERT_NE(minimap, nullptr);
    ASSERT_NE(worldMap, nullptr);
    // Member 10 is left out on purpose: it is here and up, but has no character to put on the map.
    for (const uint32_t id : {9u, 11u, 12u})
        ASSERT_TRUE(objects.CreatePlayer(hkvVec3(), "Member", 1, id, false, 0));
    Join(9, kHere);
    Join(10, kHere);      // no character in the world
    Join(11, kElsewhere); // on another map
    Join(12, kHere, 0);   // down
    party.RefreshPartyUI();
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_Party), std::vector<uint32_t>{9});
    EXPECT_EQ(worldMap->GetMapIcons().GetIds(MapIconLayer_Party), std::vector<uint32_t>{9});
    // A second refresh meets the icon that the first one made and must not add another.
    party.RefreshPartyUI();
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_Party).size(), 1u) << "one icon a member";
    // The id matches the party icon but the layer does not, so the icon has to stay.
    CMapDataManager::GetInstance().RemoveMapIconById(MapIconLayer_Npc, 9);
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_Party).size(), 1u) << "by id only in the party layer";
    // The characters are still in the world here, so it is the end of the party, not their
    // removal, that clears the icons.
    party.DeleteParty();
    EXPECT_TRUE(minimap->GetMapIcons().GetIds(MapIconLayer_Party).empty());
    EXPECT_TRUE(worldMap->GetMapIcons().GetIds(MapIconLayer_Party).empty());
    for (const uint32_t id : {9u, 11u, 12u})
        objects.DestroyPlayer(id);
}

TEST_F(PartyHudTest, TheLeaderIsMarkedInTheFrameUnlessTheLocalPlayerLeadsAndTheHudKnowsWhichItIs)
{
    Join(9, kHere);
    Join(10, kHere);
    // With member 9 leading, the frame is told the leader's id, while the head-up display learns
    // just whether the local player leads, here 0.
    party.ChangePartyLeader(9);
    EXPECT_EQ(Calls(kFrameClip, "SetPartyLeader"), (Args{{"9"}}));
    EXPECT_FALSE(frame->GetLeaderFlag());
    EXPECT_EQ(Calls(kHpStateClip, "SetLeader"), (Args{{"0"}}));
    // The mark separates the second change of leader from the first, which already sent
    // SetPartyLeader with 9.
    const size_t before = CallCount(kFrameClip);
    // When the local player leads, the frame gets a clear instead of an id, since the local player
    // has no entry there to mark.
    party.ChangePartyLeader(myId);
    EXPECT_EQ(Calls(kFrameClip, "SetPartyLeaderClear", before).size(), 1u);
    EXPECT_TRUE(Calls(kFrameClip, "SetPartyLeader", before).empty());
    EXPECT_TRUE(frame->GetLeaderFlag());
    EXPECT_EQ(Calls(kHpStateClip, "SetLeader"), (Args{{"0"}, {"1"}}));
    party.DeleteParty();
    EXPECT_EQ(Calls(kHpStateClip, "SetLeader").back(), (std::vector<std::string>{"0"})) << "the party ended";
}

TEST_F(PartyHudTest, TheLeaderMarkWaitsBehindTheQueuedMovieOrders)
{
    // The order names a clip that does not exist and so stays at the head of the queue. The leader
    // mark, which goes out at once when the queue is empty, has to line up behind it, and that
    // makes two orders.
    panel->GetUpdater()->AddVisibleOrder("NoSuchClip", hud, 1);
    party.ChangePartyLeader(myId);
    EXPECT_TRUE(Calls(kHpStateClip, "SetLeader").empty());
    EXPECT_EQ(panel->GetUpdater()->GetOrderCount(), 2u);
}

TEST_F(PartyHudTest, TheLeaveButtonShowsWithAnotherPlayerOrAForceOfMoreThanOne)
{
    // The party holds nothing but the own record so far, which is no reason to offer leaving.
    party.RefreshPartyUI();
    EXPECT_EQ(Calls(kHpStateClip, "ShowPartyLeaveButton").back(), (std::vector<std::string>{"false"}));
    Join(9, kHere);
    party.RefreshPartyUI();
    EXPECT_EQ(Calls(kHpStateClip, "ShowPartyLeaveButton").back(), (std::vector<std::string>{"true"}));
    // The party ends first so that the force alone decides the two checks below.
    party.DeleteParty();
    CForceMgr::GetInstance().SetForce(3, {myId});
    EXPECT_FALSE(HeadUpDisplay_cl::HasPartyToLeave()) << "a force of the local player alone";
    // The same force number is set again with a second member, and the answer turns from false to
    // true.
    CForceMgr::GetInstance().SetForce(3, {myId, 9});
    EXPECT_TRUE(HeadUpDisplay_cl::HasPartyToLeave());
}

TEST_F(PartyHudTest, TheRefreshCountsThePlayersBesideTheLocalPlayerWhoseCharactersAreInTheWorld)
{
    // Member 10 again gets no character. Of the five who join, 10, 11 and 12 drop out for the
    // reasons noted at their lines, which leaves 9 and 13 and a count of 2.
    for (const uint32_t id : {9u, 11u, 12u, 13u})
        ASSERT_TRUE(objects.CreatePlayer(hkvVec3(), "Member", 1, id, false, 0));
    Join(9, kHere);
    Join(10, kHere);      // no character in the world
    Join(11, kElsewhere); // on another map
    Join(12, kHere, 0);   // down
    Join(13, kHere);
    party.RefreshPartyUI();
    EXPECT_EQ(party.GetNearbyCount(), 2);
    // The count has to fall to 0 with the party itself; no refresh follows.
    party.DeleteParty();
    EXPECT_EQ(party.GetNearbyCount(), 0);
    for (const uint32_t id : {9u, 11u, 12u, 13u})
        objects.DestroyPlayer(id);
}

TEST_F(PartyHudTest, AnUpdatedMemberRecordRedrawsTheMemberAndItsIconAndBuffsFollowItsState)
{
    const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(objects.CreatePlayer(hkvVec3(), "Member", 1, 9, false, 0));
    // The member starts elsewhere, so the missing icon and the later state change both depend on
    // the record that arrives below.
    Join(9, kElsewhere);
    party.RefreshPartyUI();
    party.UpdatePartyMemberBuff(9, kStackingBuff, 0.0f, 1);
    ASSERT_TRUE(minimap->GetMapIcons().GetIds(MapIconLayer_Party).empty());
    STPartyMemberInfo record;
    record.charId = 9;
    record.name = u"Ria";
    record.level = 31;
    record.online = 1;
    record.values = {0, 0, 500, 80};
    record.mapKey = kHere;
    size_t before = CallCount(kFrameClip);
    party.UpdatePartyMemberInfo(record);
    // The bar takes the current HP before the maximum, the reverse of their order in the record's
    // values.
    EXPECT_EQ(Calls(kFrameClip, "SetPartyState", before), (Args{{"9", "80", "500"}}));
    EXPECT_EQ(Calls(kFrameClip, "SetPartyName", before), (Args{{"9", "31", "Ria"}}));
    // The list state is 0 for a member who is here and up; the other codes in these tests are 1
    // for down and 3 for offline.
    EXPECT_EQ(Calls(kFrameClip, "SetPartyListState", before), (Args{{"9", "0"}})) << "elsewhere, now here";
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_Party), std::vector<uint32_t>{9});
    EXPECT_EQ(party.GetMemberBuffCount(9), 0u) << "buffs are shown only beside the player in a maze";

    // The record is otherwise unchanged, so the offline state and the loss of the icon follow from
    // this one field.
    record.online = 0;
    before = CallCount(kFrameClip);
    party.UpdatePartyMemberInfo(record);
    EXPECT_EQ(Calls(kFrameClip, "SetPartyListState", before), (Args{{"9", "3"}}));
    EXPECT_TRUE(minimap->GetMapIcons().GetIds(MapIconLayer_Party).empty()) << "offline";
    // Under the local player's id the same kind of record updates no entry; its first value,
    // 10001, becomes the own map id.
    record.charId = myId;
    record.values = {10001, 0, 0, 0};
    party.UpdatePartyMemberInfo(record);
    EXPECT_EQ(party.GetOwnMapId(), 10001) << "the local player's own record moves its map";
    objects.DestroyPlayer(9);
}

TEST_F(PartyHudTest, AMemberInAnotherChannelAsksForItsIconToGoWhichOnlyAnOfflineMemberLoses)
{
    const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    ASSERT_NE(minimap, nullptr);
    const CPlayer* character = objects.CreatePlayer(hkvVec3(), "Member", 1, 9, false, 0).GetPtr();
    ASSERT_NE(character, nullptr);
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    // Channel 5 is the one coded in kHere, so member 9 begins in the same channel as the local
    // player.
    socket.SetChannel(5);
    Join(9, kHere);
    party.RefreshPartyUI();
    ASSERT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_Party), std::vector<uint32_t>{9});
    STPartyMemberInfo record;
    record.charId = 9;
    record.online = 1;
    record.values = {0, 0, 500, 80};
    record.mapKey = kElsewhere; // channel 6
    party.UpdatePartyMemberInfo(record);
    EXPECT_EQ(minimap->GetMapIcons().GetIds(MapIconLayer_Party), std::vector<uint32_t>{9})
        << "an online member keeps its icon; the minimap's own refresh leaves out other channels";

    // The second half lists the member again as offline and calls the icon manager directly, to
    // show that the removal an online member withstands does take an offline member's icon.
    party.DeleteParty();
    record.online = 0;
    party.AddPartyUser(record);
    CMapDataManager::GetInstance().AddMapIcon(*character);
    CMapDataManager::GetInstance().RemoveMapIcon(*character);
    EXPECT_TRUE(minimap->GetMapIcons().GetIds(MapIconLayer_Party).empty()) << "an offline member's icon goes";
    // The socket belongs to a singleton, so the channel is put back for the tests that follow.
    socket.SetChannel(0);
    objects.DestroyPlayer(9);
}

TEST_F(PartyHudTest, TheStatusUpdateRedrawsBarsAndNamesAndAMemberElsewhereShowsAFullBar)
{
    Join(9, kHere);
    Join(10, kElsewhere);
    party.RefreshPartyUI();
    // The refresh sends a bar only for member 10; 1 of 1 stands for full, whatever HP the record
    // holds.
    EXPECT_EQ(Calls(kFrameClip, "SetPartyState"), (Args{{"10", "1", "1"}})) << "a full bar for the one elsewhere";
    const size_t before = CallCount(kFrameClip);
    party.UpdatePartyMemberStatus();
    // The order counts: each member is first drawn with its real 120 of 500, and the one elsewhere
    // is then drawn over with 1 of 1. Reversed, the real HP would be left showing.
    EXPECT_EQ(Calls(kFrameClip, "SetPartyState", before), (Args{{"9", "120", "500"}, {"10", "120", "500"}, {"10", "1", "1"}}));
    EXPECT_EQ(Calls(kFrameClip, "SetPartyName", before), (Args{{"9", "30", "Ria"}, {"10", "30", "Ria"}}));
    EXPECT_TRUE(Calls(kFrameClip, "SetPartyListState", before).empty()) << "no state changed";
}

TEST_F(PartyHudTest, AMembersBuffIsAddedThenRestackedAndRemovedWithItsStackedDuration)
{
    Join(9, kHere);
    // The third argument is the time already run, in seconds: 2.0 of a 10000 ms buff leaves 8000,
    // so the cool-down call carries the full time and then the rest.
    party.UpdatePartyMemberBuff(9, kStackingBuff, 2.0f, 1);
    // The arguments are the member, the buff, the icon file, the stack count and the icon group
    // from displayKind.
    EXPECT_EQ(Calls(kFrameClip, "AddBuff"), (Args{{"9", "41", "Buff_Might.png", "1", "2"}}));
    EXPECT_EQ(Calls(kFrameClip, "SetAddEff"), (Args{{"9", "41", "2"}}));
    EXPECT_EQ(Calls(kFrameClip, "BuffCoolStart"), (Args{{"9", "41", "10000", "8000", "2"}}));
    // The buff is already shown, so it is restacked by SetBuffCount and not added again. One stack
    // lasts 10000 ms, two last 15000 (see kTwoStackBuff) and three 17500: each further stack adds
    // half of what the one before it added.
    party.UpdatePartyMemberBuff(9, kStackingBuff, 0.0f, 3);
    EXPECT_EQ(Calls(kFrameClip, "SetBuffCount"), (Args{{"9", "41", "3", "2"}}));
    EXPECT_EQ(Calls(kFrameClip, "BuffCoolStart").back(), (std::vector<std::string>{"9", "41", "17500", "17500", "2"}))
        << "three stacks last 1.75 times as long";
    const size_t before = CallCount(kFrameClip);
    party.UpdatePartyMemberBuff(9, kStackingBuff, 0.0f, 4);
    party.UpdatePartyMemberBuff(9, kStackingBuff, 0.0f, 0);
    party.UpdatePartyMemberBuff(77, kStackingBuff, 0.0f, 1);
    party.UpdatePartyMemberBuff(9, 99, 0.0f, 1);
    EXPECT_EQ(CallCount(kFrameClip), before) << "too many stacks, none, a stranger, a missing row";
    // The row's maximum stack is 0 and yet two stacks are taken, so that limit does not hold for
    // mode 1.
    party.UpdatePartyMemberBuff(9, kSingleBuff, 0.0f, 2);
    EXPECT_EQ(Calls(kFrameClip, "BuffCoolStart").back(), (std::vector<std::string>{"9", "42", "4000", "4000", "1"}))
        << "mode 1 does not stack its time";
    EXPECT_EQ(party.GetMemberBuffCount(9), 2u);
    party.RemovePartyMemberBuff(9, kSingleBuff);
    // The second removal finds nothing to remove and must not reach the frame, hence the single
    // RemoveBuff call.
    party.RemovePartyMemberBuff(9, kSingleBuff);
    EXPECT_EQ(Calls(kFrameClip, "RemoveBuff"), (Args{{"9", "42"}}));
    party.ClearAllMemberBuffs();
    // Clearing goes by icon group, so the member gets one call for each of the groups 0, 1 and 2,
    // whether or not it has a buff there.
    EXPECT_EQ(Calls(kFrameClip, "ClearBuff"), (Args{{"9", "0"}, {"9", "1"}, {"9", "2"}}));
    EXPECT_EQ(party.GetMemberBuffCount(9), 0u);
    party.DeletePartyUser(9);
    party.UpdatePartyMemberBuff(9, kStackingBuff, 0.0f, 1);
    EXPECT_EQ(party.GetMemberBuffCount(9), 0u) << "a member who left has no list";
}

TEST_F(PartyHudTest, TheOwnRecordIsNeverListedAndAMemberAddedAgainKeepsOneEntry)
{
    Join(9, kHere);
    Join(9, kElsewhere);
    ASSERT_EQ(party.GetMemberCount(), 1u) << "the same id replaces its entry";
    // The entry keeps its location unsigned while the constant is signed, hence the cast.
    EXPECT_EQ(party.FindPartyMember(9)->location, static_cast<uint64_t>(kElsewhere));
    EXPECT_EQ(party.FindPartyMember(myId), nullptr) << "the own record only moved the own location";
    party.RefreshPartyUI();
    for (const auto& call : Calls(kFrameClip, "AddParty"))
        EXPECT_NE(call.front(), std::to_string(myId));
}

TEST_F(PartyHudTest, EachListedMemberFrameGetsKindLevelNameHpPortraitAndAnEmptyLastValue)
{
    struct Case
    {
        const char* name;
        // The entry is handed over complete, which lets a case set the class, grade and entry kind
        // that Join leaves alone. In it, word is the maximum HP.
        SPartyInfo member;
        uint32_t leader;
        std::vector<std::string> values;
    };
    // The expected values run: entry kind, id, level, name, HP, maximum HP, portrait and a last
    // value that stays empty even for a leader. The portraits are 2 + 6 * 3 = 20, 4 + 6 * 0 = 4, 1
    // + 6 * 1 = 7 and, for the helper, 104 - 99 = 5. With a maximum of 0 the HP of 50 is sent as
    // 0.
    const Case cases[] = {
        {"a player leading: class plus six times its grade",
         {.entry = SPartyInfo::kMessageEntry, .memberId = 9, .name = u"Ria", .level = 30, .classId = 2,
          .classVariant = 3, .word = 500, .hp = 120},
         9,
         {"1", "9", "30", "Ria", "120", "500", "20", ""}},
        {"a player whose maximum is not known yet shows no HP",
         {.entry = SPartyInfo::kMessageEntry, .memberId = 9, .name = u"Ria", .level = 30, .classId = 4,
          .word = 0, .hp = 50},
         10,
         {"1", "9", "30", "Ria", "0", "0", "4", ""}},
        {"the local player leads: nobody is marked",
         {.entry = SPartyInfo::kMessageEntry, .memberId = 9, .name = u"Ria", .level = 7, .classId = 1,
          .classVariant = 1, .word = 90, .hp = 90},
         myId,
         {"1", "9", "7", "Ria", "90", "90", "7", ""}},
        {"a helper: its class past the players'",
         {.entry = SPartyInfo::kHelperEntry, .memberId = 701, .name = u"Pip", .level = 9, .classId = 104,
          .word = 300, .hp = 200},
         10,
         {"2", "701", "9", "Pip", "200", "300", "5", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases reuse id 9, so the party is emptied first and each refresh has exactly one
        // member to list.
        party.DeleteParty();
        party.AddMember(c.member);
        party.ChangePartyLeader(c.leader);
        // The mark is set after the leader change, so just the calls of the refresh are compared.
        const size_t before = CallCount(kFrameClip);
        party.RefreshPartyUI();
        EXPECT_EQ(Calls(kFrameClip, "AddParty", before), (Args{c.values}));
    }
}

TEST_F(PartyHudTest, AfterThePartyEndsTheLocalPlayerNoLongerLeads)
{
    Join(9, kHere);
    party.ChangePartyLeader(myId);
    party.RefreshPartyUI();
    ASSERT_TRUE(frame->GetLeaderFlag());
    party.DeleteParty();
    // The refresh works the leader flag out again; with the leader forgotten it must not bring the
    // flag back.
    party.RefreshPartyUI();
    EXPECT_FALSE(frame->GetLeaderFlag());
    EXPECT_EQ(Calls(kHpStateClip, "SetLeader").back(), (std::vector<std::string>{"0"}));
}

TEST_F(PartyHudTest, InAFightArenaJoiningShowsAMembersNameOverheadAndLeavingHidesItAgain)
{
    CGeneral general{root.Path()};
    // The instance points at a local object, so it has to be cleared before the test returns and
    // the object is gone.
    GeneralTesting::UseInstance(&general);
    general.m_byPvPFlag = 1;
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The maze kind lives in a singleton, so the old value is kept and written back at the end.
    const uint8_t mazeKindBefore = world.m_mazeKind;
    world.m_mazeKind = 5;
    CPlayer* stranger = objects.CreatePlayer(hkvVec3(), "Member", 1, 9, false, 0).GetPtr();
    ASSERT_NE(stranger, nullptr);
    constexpr int32_t kNamePlates = 0;
    AddPlate(*hud, 9, kNamePlates);
    // The plate is looked up again at each check, and a missing plate counts as hidden.
    const auto nameShown = [&]
    {
        const EntityHeadUpDisplay* plate = hud->FindHeadUpDisplay(9, kNamePlates);
        return plate && plate->IsVisible();
    };
    // This settles the starting state: in the arena the name of someone outside the party is
    // hidden, so its later showing comes from joining.
    stranger->RefreshHeadUpNameVisibility();
    ASSERT_FALSE(nameShown()) << "a stranger in the arena";
    Join(9, kHere);
    party.RefreshPartyUI();
    EXPECT_TRUE(nameShown()) << "joined";
    // No refresh follows, so leaving has to hide the name by itself.
    party.DeletePartyUser(9);
    EXPECT_FALSE(nameShown()) << "left";
    Join(9, kHere);
    party.DeleteParty();
    EXPECT_FALSE(nameShown()) << "the party ended";
    world.m_mazeKind = mazeKindBefore;
    objects.DestroyPlayer(9);
    GeneralTesting::UseInstance(nullptr);
}

TEST_F(PartyHudTest, ABuffOverItsMaximumStackIsIgnored)
{
    Join(9, kHere);
    // Three stacks on a buff that allows two are dropped whole, not cut down to two: nothing is
    // drawn and nothing is stored.
    party.UpdatePartyMemberBuff(9, kTwoStackBuff, 0.0f, 3);
    EXPECT_TRUE(Calls(kFrameClip, "AddBuff").empty());
    EXPECT_EQ(party.GetMemberBuffCount(9), 0u);
    // Exactly the maximum is accepted, and two stacks last 10000 + 5000 = 15000 ms.
    party.UpdatePartyMemberBuff(9, kTwoStackBuff, 0.0f, 2);
    EXPECT_EQ(Calls(kFrameClip, "BuffCoolStart").back(), (std::vector<std::string>{"9", "43", "15000", "15000", "2"}));
}

TEST_F(PartyHudTest, TheHpMessageRedrawsTheBarAndDownStateButNeverForTheLocalPlayer)
{
    Join(9, kHere);
    // An HP of 0 sends two things, the empty bar and the list state 1 for down.
    party.UpdatePartyMemberHP(9, 0, 500);
    EXPECT_EQ(Calls(kFrameClip, "SetPartyState"), (Args{{"9", "0", "500"}}));
    EXPECT_EQ(Calls(kFrameClip, "SetPartyListState"), (Args{{"9", "1"}})) << "down at 0";
    const size_t before = CallCount(kFrameClip);
    // Neither the own id nor the unknown id 77 has an entry, so neither may cause a call or touch
    // member 9.
    party.UpdatePartyMemberHP(myId, 10, 500);
    party.UpdatePartyMemberHP(77, 10, 500);
    EXPECT_EQ(CallCount(kFrameClip), before);
    EXPECT_EQ(party.FindPartyMember(9)->hp, 0);
}

TEST_F(PartyHudTest, DeletingThePartyListsTheFriendsSupportersAgainWithoutAParty)
{
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    // The supporter is recorded with its owner in CHelperDatacontroller, apart from the party,
    // which is why it can still be listed once the party is gone.
    helpers.SetFriendHelper({.objectId = 701, .level = 9, .name = u"Pip", .ownerId = 9, .helperId = kSupporterRow});
    CMonster* supporter = objects.CreateMonster(hkvVec3(), 701, kPartySupporterMonster, "Pip", nullptr);
    ASSERT_NE(supporter, nullptr);
    Join(9, kHere);
    party.ChangePartyLeader(9);
    // This drops member 9 and its leadership, then lists supporter 701, so the count of 1 below is
    // the supporter and not the member.
    party.DeleteParty();
    ASSERT_EQ(party.GetMemberCount(), 1u);
    EXPECT_EQ(party.GetMember(0)->entry, SPartyInfo::kHelperEntry);
    EXPECT_EQ(party.GetMember(0)->name, u"Pip");
    // The class is found through helperId: row 31 of tb_Helper holds the kind 104.
    EXPECT_EQ(party.GetMember(0)->classId, kSupporterClass) << "the kind of its tb_Helper row";
    EXPECT_TRUE(party.GetMember(0)->login);
    EXPECT_TRUE(party.IsParty()) << "a supporter without a leader";
    EXPECT_EQ(party.GetPartyLeaderID(), CParty::kNoLeader);
    party.RemovePartyHelper(701);
    EXPECT_EQ(party.GetMemberCount(), 0u) << "the supporter was sent away";
    // Taking the supporter off the party list leaves its record in the controller. The record has
    // to go as well, because TearDown does not clear that singleton and a later DeleteParty would
    // list the supporter again.
    helpers.RemoveSummonedHelpersOf(9);
    EXPECT_EQ(helpers.FindSummonedHelper(701), nullptr) << "the member who lent it left";
    objects.DestroyMonster(701);
}

TEST_F(PartyHudTest, OnlyTheLeaderInvitesAndNotWhileAMemberIsInAMaze)
{
    struct Case
    {
        const char* name;
        bool lead;
        uint32_t invited;
        bool memberInMaze;
        bool can;
    };
    const Case cases[] = {
        {"the leader invites a stranger", true, 30, false, true},
        {"a member who does not lead", false, 30, false, false},
        {"the stranger is a member already", true, 9, false, false},
        {"a member is in a maze", true, 30, true, false},
    };
    // Being in a maze is decided by the map id having a row here, so the table is written and
    // loaded again with maze 2001 before the cases run. Kind 0 counts as a maze too.
    tb_Maze_Info maze{};
    maze.id = 2001;
    maze.kind = 0;
    Testing::WriteTable<tb_Maze_Info>(root, "tb_Maze_Info", {maze});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        party.DeleteParty();
        STPartyMemberInfo member;
        member.charId = 9;
        member.online = 1;
        member.values = {0, 0, 500, 100};
        // In the maze case the upper half is 2001, which has a row; kHere gives 4660, which has
        // none.
        member.mapKey = c.memberInMaze ? int64_t{2001} << 32 : kHere; // the map id stands in the location key
        party.AddPartyUser(member);
        party.ChangePartyLeader(c.lead ? myId : 9);
        // The block depends on the members' maps alone: it is false for the second and third
        // cases, which are refused for their leader and their invited id instead.
        EXPECT_EQ(party.IsPartyInviteBlocked(), c.memberInMaze);
        EXPECT_EQ(party.CanInviteToParty(c.invited), c.can);
    }
}
} // namespace
