// Players, NPCs and monsters coming into and leaving sight in the play scene: an id list's count byte is signed,
// a world that keeps every player only hides a leaver and shows it again without making it anew, the kept
// worlds' own player messages do nothing elsewhere, the local player's record updates its titles, the server's
// version and date are kept, and the maze entry counters are reset for the local player only and updated.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/UIRuntime/Testing.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

constexpr uint32_t kSightWren = 301;
constexpr uint32_t kSightAsh = 302;
constexpr uint32_t kSightMonster = 400;
constexpr uint16_t kSightMaze = 20011;

// Every record carries the same name, class and position, so tests tell players apart by id alone.
// Gauge 0 is the health that the stand-up test relies on: 300 here means alive, and that test sets
// it to 0 for a record that must leave a dead player dead.
STCharInfoEx SightRecordOf(uint32_t id)
{
    STCharInfoEx record;
    record.charId = id;
    record.base.classId = 1;
    record.base.name = u"Wren";
    record.position.position = {0.0f, 100.0f, 0.0f};
    record.stats.gauge[0] = 300;
    return record;
}

class PlaySceneAppearanceMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The league manager is a singleton, so a league set by one test would still be there for the
    // next. It is reset here for the whole class, although one test alone fills it.
    void TearDown() override
    {
        CLeagueManager::GetInstance().ResetLeagueInfo();
        PlaySceneFixture::TearDown();
    }
    // Puts a player straight into the object manager, without a message or the pending queue, so a
    // test can start from a player that already exists. The result is null when creation fails,
    // which is why callers check it with ASSERT_NE before going on.
    CPlayer* MakePlayer(uint32_t id)
    {
        CPlayer* made = objects->CreatePlayer(hkvVec3(0, 100, 0), "Wren", 1, id, false, 0).GetPtr();
        if (made) made->SetID(id);
        return made;
    }
    // Sends the leave message with a count that matches its ids. The count byte test builds the
    // same message by hand because it needs to choose that byte itself.
    static void LeaveSight(const std::vector<uint32_t>& ids) { Payload(4, 18, STObjectOutList{ids}).Deliver(); }
};

// The byte is read as a signed number: 127 stays 127, but 128 becomes -128, 200 becomes -56 and
// 255 becomes -1. A negative count reads no id, so the player named in the message stays.
TEST_F(PlaySceneAppearanceMessagesTest, AnIdListWhoseCountByteIs128OrMoreIsReadAsEmpty)
{
    struct Case
    {
        uint8_t countByte;
        bool leaves;
    };
    const Case kCases[] = {{1, true}, {127, true}, {128, false}, {200, false}, {255, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.countByte));
        ASSERT_NE(MakePlayer(kSightWren), nullptr);
        Payload message(4, 18);
        message.Put(c.countByte);
        // As many ids follow as the unsigned byte says, so a player that stays does so because of
        // how the count is read and not because the message was too short. With 255 the loop ends
        // when i reaches 255, before it could wrap. The same id repeats, so from the second entry
        // on the message names a player that is already gone.
        for (uint8_t i = 0; i < c.countByte; ++i)
            message.Put(kSightWren);
        message.Deliver();
        EXPECT_EQ(objects->GetPlayer(kSightWren) == nullptr, c.leaves);
        // The cases from 128 up leave the player in place; it is removed here so that the next
        // case can make one under the same id.
        objects->DestroyPlayer(kSightWren);
    }
}

TEST_F(PlaySceneAppearanceMessagesTest, OutsideTheKeptWorldsALeaverGoesAndAnUnmadeOneIsRememberedAsGone)
{
    EnterMaze(kSightMaze, 0);
    ASSERT_NE(MakePlayer(kSightWren), nullptr);
    // One message covers both branches: Wren was made and is destroyed, while Ash was never made
    // and goes into the local player's out list. A destroyed player must not end up in that list
    // as well.
    LeaveSight({kSightWren, kSightAsh});
    EXPECT_EQ(objects->GetPlayer(kSightWren), nullptr);
    EXPECT_TRUE(player->OutOfView().IsInOutList(kSightAsh));
    EXPECT_FALSE(player->OutOfView().IsInOutList(kSightWren));
}

TEST_F(PlaySceneAppearanceMessagesTest, AWorldThatKeepsEveryPlayerHidesALeaverAndShowsItAgainWithoutMakingItAnew)
{
    for (const uint8_t kind : {uint8_t{5}, uint8_t{11}, uint8_t{12}})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        EnterMaze(kSightMaze, kind);
        CPlayer* wren = MakePlayer(kSightWren);
        ASSERT_NE(wren, nullptr);
        LeaveSight({kSightWren});
        // Compares pointers, not just ids: a player destroyed and made again under the same id
        // would not prove that the object was kept.
        ASSERT_EQ(objects->GetPlayer(kSightWren), wren);
        EXPECT_TRUE(wren->IsStatus(OBJ_STATUS_OUT_OF_SIGHT));

        Payload(4, 17, SightRecordOf(kSightWren)).Deliver();
        EXPECT_EQ(objects->GetPlayer(kSightWren), wren);
        EXPECT_FALSE(wren->IsStatus(OBJ_STATUS_OUT_OF_SIGHT));
        EXPECT_EQ(objects->GetPendingPlayerCount(), 0u) << "the player is there: nothing is queued to be made";
        // A leaver is only hidden in these worlds, so the test itself has to remove it before the
        // next kind makes its own.
        objects->DestroyPlayer(kSightWren);
    }
}

// Message 81 queues a player to be made and message 82 removes one by id. In the kept worlds 82 is
// what really takes a player away, since the ordinary leave message just hides it there. Kinds 0
// and 6 stand for the other worlds, where both messages must have no effect.
TEST_F(PlaySceneAppearanceMessagesTest, TheKeptWorldsOwnPlayerMessagesChangeNothingElsewhere)
{
    struct Case
    {
        uint8_t kind;
        bool kept;
    };
    const Case kCases[] = {{0, false}, {6, false}, {5, true}, {11, true}, {12, true}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EnterMaze(kSightMaze, c.kind);
        Payload(4, 81, STOtherPcInfoList{{SightRecordOf(kSightAsh)}}).Deliver();
        EXPECT_EQ(objects->GetPendingPlayerCount(), c.kept ? 1u : 0u);
        // Separates the two halves, so that the removal check starts with Wren as the one player
        // it makes. The pending count is expected to be exactly 1 for each kept kind, not a
        // running total.
        objects->DestroyAllPlayer(true);
        ASSERT_NE(MakePlayer(kSightWren), nullptr);
        Payload(4, 82, STIntResult{static_cast<int32_t>(kSightWren)}).Deliver();
        EXPECT_EQ(objects->GetPlayer(kSightWren) == nullptr, c.kept);
        objects->DestroyPlayer(kSightWren);
    }
}

TEST_F(PlaySceneAppearanceMessagesTest, TheLocalPlayersOwnRecordUpdatesItsTitles)
{
    STCharInfoEx own = SightRecordOf(kLocalPlayerId);
    // Two different values, so that a mix-up of title and second title would show.
    own.titleId = 12;
    own.subTitleId = 34;
    Payload(4, 17, own).Deliver();
    EXPECT_EQ(player->NamePlate().GetTitleId(), 12);
    EXPECT_EQ(player->NamePlate().GetSecondTitle(), 34);
}

TEST_F(PlaySceneAppearanceMessagesTest, AShownDeadPlayerWithHealthAgainStandsUp)
{
    CPlayer* wren = MakePlayer(kSightWren);
    ASSERT_NE(wren, nullptr);
    // The status is set directly, without a death message. The record without health has to come
    // first, because the one with 300 health clears the status and would leave nothing to check.
    wren->SetStatus(OBJ_STATUS_DIE);
    STCharInfoEx noHealth = SightRecordOf(kSightWren);
    noHealth.stats.gauge[0] = 0;
    Payload(4, 17, noHealth).Deliver();
    EXPECT_TRUE(wren->IsStatus(OBJ_STATUS_DIE)) << "a record without health leaves it dead";
    Payload(4, 17, SightRecordOf(kSightWren)).Deliver();
    EXPECT_FALSE(wren->IsStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH));
}

TEST_F(PlaySceneAppearanceMessagesTest, ALeagueMemberInSightIsOnlineInTheWorldAndChannelOfItsLocationKey)
{
    STLeagueInfo league;
    // The league and its member are set before the record arrives, and the member gets nothing but
    // its id. The online flag, world and channel checked below therefore have to come from the
    // record.
    CLeagueManager::GetInstance().SetMyLeagueInfo(&league);
    STLeagueMemberInfo member;
    member.charId = kSightWren;
    CLeagueManager::GetInstance().SetMembers(&member);
    STCharInfoEx record = SightRecordOf(kSightWren);
    // World 2105 in bits 32 to 47, channel 4 in bits 24 to 31.
    record.position.worldKey = (int64_t{2105} << 32) | (int64_t{4} << 24);
    Payload(4, 17, record).Deliver();
    const STLeagueMemberInfo* entry = CLeagueManager::GetInstance().FindMember(kSightWren);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->value5, 1);
    EXPECT_EQ(entry->value6, 2105);
    EXPECT_EQ(entry->value7, 4);
}

// Messages 19 and 34 use different list records but feed the same queue, hence a pending count of
// 2. The two ids differ so that the second NPC is not a repeat of the first.
TEST_F(PlaySceneAppearanceMessagesTest, NpcsAreQueuedAndAMonsterThatLeftSightGoes)
{
    STNpcInOutInfo npc;
    npc.objectId = 500;
    Payload(4, 19, STNpcInInfoList{{npc}}).Deliver();
    npc.objectId = 501;
    Payload(4, 34, STNpcOtherInfoList{{npc}}).Deliver();
    EXPECT_EQ(objects->GetPendingNpcCount(), 2u);

    auto* monster = dynamic_cast<CMonster*>(Vision::Game.CreateEntity("CMonster", hkvVec3(0, 50, 0)));
    ASSERT_NE(monster, nullptr);
    monster->SetID(kSightMonster);
    // The leave message names the monster by id, so it must be registered under that id; creating
    // the entity in the engine and setting its id is not enough for the manager to find it.
    objects->AppendEntity(kSightMonster, monster);
    Payload(4, 22, STObjectOutList{{kSightMonster}}).Deliver();
    EXPECT_EQ(objects->GetMonster(kSightMonster), nullptr);
}

TEST_F(PlaySceneAppearanceMessagesTest, TheServersVersionAndDateAreKept)
{
    Payload(4, 4, STFourIntInfo{{812, 3, 2, 1}}).Deliver();
    EXPECT_EQ(CPacketParser::GetInstance().GetSocket().GetWorldVersion(), (std::array<int32_t, 4>{812, 3, 2, 1}));
    // The date travels as a bare 64-bit number, not as a record, and is expected back unchanged,
    // with no offset added.
    Payload(4, 3).Put(int64_t{1767225600}).Deliver();
    EXPECT_EQ(CGameServerTimeManager::GetInstance().GetServerTime(), 1767225600);
}
} // namespace

namespace
{
constexpr uint16_t kMazeCountsResetPopup = 18082;

// The messages that reach the panel's windows: the dialogs and the message box are made.
class PlaySceneAppearanceWindowsTest : public PlaySceneAppearanceMessagesTest
{
protected:
    // The text row of the pop-up is loaded before the dialogs are created, and the UI runtime is
    // reset first so that nothing from an earlier test remains in it.
    void SetUp() override
    {
        PlaySceneAppearanceMessagesTest::SetUp();
        UIRuntime::Testing::Reset();
        uiText.popups[kMazeCountsResetPopup] = Testing::PopUpRow(kMazeCountsResetPopup);
        uiText.Load();
        UIManager::GetInstance().CreateUI();
        UIManager::GetInstance().Init();
    }
    // The maze counts live in a singleton and are cleared for the next test. The UI goes down
    // before the base class takes the scene apart, the reverse of SetUp.
    void TearDown() override
    {
        CSharePointManager::GetInstance().ClearEnterMazeCounts();
        UIManager::GetInstance().Deinit();
        PlaySceneAppearanceMessagesTest::TearDown();
    }
    // Being a member, it lives until the fixture is destroyed, which is after TearDown has closed
    // the UI.
    Testing::UITextRows uiText;
};

TEST_F(PlaySceneAppearanceWindowsTest, OnlyACountUpdateOfTheResetKindOpensItsPopUpAfterEveryCountIsApplied)
{
    for (const uint8_t kind : {uint8_t{0}, uint8_t{1}, uint8_t{3}, uint8_t{2}})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        CSharePointManager::GetInstance().ClearEnterMazeCounts();
        // Starts the maze at 0, so the 2 read back can only come from the message.
        // GetEnterMazeCount gives the first number of the pair {2, 1}.
        CSharePointManager::GetInstance().LoadEnterMazeCounts(STMazeLimitEntry{20001, {0, 0}});
        Payload(4, 69, STMazeLimitCountInfo{kLocalPlayerId, kind, {{20001, {2, 1}}}}).Deliver();
        EXPECT_EQ(CSharePointManager::GetInstance().GetEnterMazeCount(20001), 2);
        // The count is applied for each kind, but a box opens for kind 2 alone; id 0 means that no
        // box is open.
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), kind == 2 ? kMazeCountsResetPopup : 0);
        GetMessageBox()->RemoveCurrentMessageBox();
    }
}

TEST_F(PlaySceneAppearanceWindowsTest, OnlyTheLocalPlayersCountersAreReset)
{
    // The other character's id comes first and must leave the 3 standing; the local player's id
    // then brings it to 0. The counters are loaded again for each id, so the cases do not depend
    // on each other.
    for (const int32_t character : {int32_t{kLocalPlayerId} + 1, int32_t{kLocalPlayerId}})
    {
        SCOPED_TRACE(character);
        CSharePointManager::GetInstance().ClearEnterMazeCounts();
        CSharePointManager::GetInstance().LoadEnterMazeCounts(STMazeLimitEntry{20001, {3, 1}});
        Payload(4, 68, STIntResult{character}).Deliver();
        EXPECT_EQ(CSharePointManager::GetInstance().GetEnterMazeCount(20001), character == kLocalPlayerId ? 0 : 3);
    }
}

// The shop window's movie is not loaded here: the panel takes the close as a toggle it keeps for the movie.
TEST_F(PlaySceneAppearanceWindowsTest, LeavingSightClosesOnlyTheOpenShopOfThatPlayer)
{
    PersonalShopDialog_cl* shop = FindDialog<PersonalShopDialog_cl>();
    ASSERT_NE(shop, nullptr);
    shop->Open(nullptr);
    const auto closing = [shop] { return (shop->GetStateBits() & QuillmarshUIBase_cl::kStateToggleReserved) != 0; };
    struct Case
    {
        uint32_t owner;
        bool closes;
    };
    // The order matters: the toggle bit is not cleared between cases, so the owner whose shop must
    // stay open has to be tried before the one whose shop closes.
    const Case kCases[] = {{kSightAsh, false}, {kSightWren, true}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.owner);
        ASSERT_NE(MakePlayer(kSightWren), nullptr);
        shop->SetShopOwnerId(c.owner);
        LeaveSight({kSightWren});
        EXPECT_EQ(closing(), c.closes);
    }
}
} // namespace
