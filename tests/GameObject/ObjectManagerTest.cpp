// The object manager's registry: filing and finding by id and name, removals one by one and kind by kind,
// the world clearings, the deferred destruction through the plug-in's removal, the small registries, the
// proximity queries and the console's object lists.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Console/ConsoleActions.h"
#include "GameClient/System/QuillmarshModule.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A monster that counts its engine calls after it was destroyed.
class CountingMonster : public CMonster
{
    // The class must be creatable by its name, because the deferred destruction test makes it
    // through CreateEntity("CountingMonster") and not with new.
    V_DECLARE_DYNCREATE(CountingMonster)

public:
    // Counts the call and then hands on to CMonster, so the monster is still taken down as usual
    // while the test learns how often that was asked.
    void Destroy() override
    {
        ++destroys;
        CMonster::Destroy();
    }
    // A think counts when the monster is already marked destroyed at the moment of the call;
    // thinks before that pass through uncounted.
    void ThinkFunction() override
    {
        if (IsDestroyed()) ++thinksAfterDestroy;
        CMonster::ThinkFunction();
    }
    void DeInitFunction() override
    {
        ++deinits;
        CMonster::DeInitFunction();
    }
    // The counters belong to the class and not to the object, so they can be read after the
    // monster has left the registry. They keep their values between uses, and a test has to zero
    // them before it starts.
    static inline int destroys = 0;
    static inline int deinits = 0;
    static inline int thinksAfterDestroy = 0;
};
V_IMPLEMENT_DYNCREATE(CountingMonster, CMonster, &Vision::GetEngineModule())

class ObjectManagerTest : public ::testing::Test
{
protected:
    // DeleteAll leaves the local player standing, so it needs its own removal before the engine
    // frees what was removed. The packet parser is shared by the whole process, and a maze set by
    // one test would otherwise change what a channel change clears in the next.
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        CPacketParser::GetInstance().SetInMaze(0);
        CPacketParser::GetInstance().SetCurrentMazeKind(0);
    }

    // Table id 100 has a row in the tables member. An id that is already filed gives back the
    // monster filed under it, moved to the position, so tests that want separate monsters must use
    // separate ids.
    CMonster* AddMonster(uint32_t id, const hkvVec3& position = hkvVec3())
    {
        return objects.CreateMonster(position, id, 100, 0, 0);
    }
    // Sets the object id and nothing else, since the pending lists are tested here by id and
    // count.
    static STMonsterInOutInfo PendingMonster(uint32_t id)
    {
        STMonsterInOutInfo record;
        record.npc.objectId = id;
        return record;
    }
    static STCharInfoEx PendingPlayer(uint32_t id)
    {
        STCharInfoEx record;
        record.charId = id;
        return record;
    }
    // Members end in reverse order: the manager goes first, while the tables its objects were made
    // from and the log capture still stand.
    Testing::LogCapture log;
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(100), Testing::MonsterRow(300), Testing::MonsterRow(301)}}};
    CObjectMng objects;
};

// A fresh local player has id 0, so 0 is a real id, and the answer for "no player" has to be the
// separate value kNoObjectID. Code that tests the id against zero would take a new player for a
// missing one.
TEST_F(ObjectManagerTest, WithoutALocalPlayerTheIdIsNone)
{
    EXPECT_EQ(objects.GetMyPlayerID(), kNoObjectID);
    objects.CreateStandAlonePlayer(hkvVec3(1, 2, 3), "Me");
    EXPECT_EQ(objects.GetMyPlayerID(), 0u);
    objects.DestroyMyPlayer();
    EXPECT_EQ(objects.GetMyPlayerID(), kNoObjectID);
    EXPECT_EQ(objects.GetMyPlayer(), nullptr);
}

// The local player is one player entity of its own engine class, held apart from the other players, found as a
// player by its id; the deferred destruction leaves it, and only its own removal takes it.
TEST_F(ObjectManagerTest, TheLocalPlayerIsOnePlayerEntityHeldApartThatOnlyItsOwnRemovalTakes)
{
    const VType* type = VType::FindType("CMyPlayer");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetBaseClass(), CPlayer::GetClassTypeId());
    EXPECT_TRUE(type->IsCreatable());

    // The count is the engine's and may include entities from elsewhere, so the test compares
    // against this starting value and not against fixed numbers.
    const int entities = Vision::Game.GetEntityCount();
    CMyPlayer* player = objects.CreateStandAlonePlayer(hkvVec3(1, 2, 3), "Me");
    ASSERT_NE(player, nullptr);
    // The id changes after the player was made. The lookups below find it under 44, so they must
    // go by the id it has now and not by the one it had at creation.
    player->SetID(44);
    EXPECT_EQ(Vision::Game.GetEntityCount(), entities + 1) << "one entity, no second character beside it";
    EXPECT_EQ(player->GetTypeId(), type);
    EXPECT_EQ(objects.GetPlayer(44), player);
    EXPECT_EQ(objects.GetMoverObject(44), player);
    EXPECT_TRUE(objects.GetPlayers().empty()) << "held apart from the other players";
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_RUN));
    EXPECT_EQ(player->Identity().IsLocalControl(), 1);
    ASSERT_NE(player->GetListenerObject(), nullptr);
    // Sets the listener by hand so that the null check after the removal has something to prove.
    VFmodManager::GlobalManager().SetListenerObject(player->GetListenerObject());

    // AddDestoryObject puts the id on a list and Update works the list off, so the player's
    // survival can be judged after the Update and not before.
    objects.AddDestoryObject(44);
    objects.Update(0.1f);
    EXPECT_EQ(objects.GetMyPlayer(), player) << "the deferred destruction removes other players only";
    objects.DestroyMyPlayer();
    EXPECT_EQ(objects.GetMyPlayer(), nullptr);
    EXPECT_EQ(objects.GetMyPlayerID(), kNoObjectID);
    // The entity leaves the engine's count at its removal; FreeRemovedEntities comes later and is
    // not what brings the number down.
    EXPECT_EQ(Vision::Game.GetEntityCount(), entities);
    EXPECT_EQ(VFmodManager::GlobalManager().GetListenerObject(), nullptr) << "the listener is let go before it goes";
    Vision::Game.FreeRemovedEntities();
}

// The engine's scene loading brackets the time in which the local player's messages wait.
TEST_F(ObjectManagerTest, TheLocalPlayerSuspendsMessagesFromTheStartToTheEndOfASceneLoad)
{
    objects.CreateStandAlonePlayer(hkvVec3(), "Me");
    // The suspension is asked of the class and not of a player, so it can be read whether or not a
    // player exists.
    EXPECT_FALSE(CMyPlayer::IsMessageSuspended());
    Vision::Callbacks.OnBeforeSceneLoaded.TriggerCallbacks();
    EXPECT_TRUE(CMyPlayer::IsMessageSuspended());
    Vision::Callbacks.OnWorldInit.TriggerCallbacks();
    EXPECT_TRUE(CMyPlayer::IsMessageSuspended()) << "another callback changes nothing";
    Vision::Callbacks.OnAfterSceneLoaded.TriggerCallbacks();
    EXPECT_FALSE(CMyPlayer::IsMessageSuspended());
    objects.DestroyMyPlayer();
    Vision::Game.FreeRemovedEntities();
    // A count of 0 shows that the player took its handler off the callback when it went. A handler
    // left behind would be called for an object that is gone.
    EXPECT_EQ(Vision::Callbacks.OnBeforeSceneLoaded.GetCallbackCount(), 0) << "a player that is gone hears nothing";
}

// A reader that found objects by their ids keeps the filing count beside them: every way an object is filed or
// goes, and a manager made or ended, moves it.
TEST_F(ObjectManagerTest, EveryFilingOrRemovalMovesTheFilingCount)
{
    // The cases share one manager and build on each other: monster 90, filed by the first, is what
    // the second removes, and the same holds for player 91. Their order must stay. The clearings
    // get a fresh object from their before step, so that there is something to clear.
    const struct
    {
        const char* name;
        std::function<void()> before;
        std::function<void()> change;
    } cases[] = {
        {"a monster filed", [] {}, [&] { AddMonster(90); }},
        {"a monster removed", [] {}, [&] { objects.DestroyMonster(90); }},
        {"a player filed", [] {}, [&] { objects.CreateOutGamePlayer(hkvVec3(), u"Other", 1, 91); }},
        {"a player removed", [] {}, [&] { objects.DestroyPlayer(91); }},
        {"the monsters cleared", [&] { AddMonster(92); }, [&] { objects.DestroyAllMonster(); }},
        {"the players cleared", [&] { objects.CreateOutGamePlayer(hkvVec3(), u"Other", 1, 93); },
         [&] { objects.DestroyAllPlayer(true); }},
        {"the local player filed", [] {}, [&] { objects.CreateStandAlonePlayer(hkvVec3(), "Me"); }},
        {"the local player removed", [] {}, [&] { objects.DestroyMyPlayer(); }},
        {"a manager made and ended", [] {}, [] { CObjectMng other; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.before();
        // Read after the before step, so a filing done as preparation cannot pass for the change
        // under test.
        const uint32_t before = CObjectMng::GetFilingChanges();
        c.change();
        // Asks for a different value and not for one more, as a change may move the count by
        // several steps. Readers should likewise compare for inequality.
        EXPECT_NE(CObjectMng::GetFilingChanges(), before);
    }
    const uint32_t atRest = CObjectMng::GetFilingChanges();
    // Monster 90 went in the second case, so this lookup misses; a miss must not move the count
    // either.
    objects.GetMoverObject(90);
    objects.Update(0.1f);
    EXPECT_EQ(CObjectMng::GetFilingChanges(), atRest) << "looking up and stepping file nothing";
}

// The two-argument lookup joins prefix and id as (prefix << 29) | id. Prefix 1 with id 5 gives
// 536870917, the id filed first; prefix 0 gives plain 5, the second monster; prefix 2 gives
// 1073741829, under which nothing is filed.
TEST_F(ObjectManagerTest, AMonsterIdPrefixSitsAboveBit29)
{
    CMonster* prefixed = AddMonster(5u | (1u << 29));
    AddMonster(5);
    EXPECT_EQ(objects.GetMonster(1, 5), prefixed);
    EXPECT_NE(objects.GetMonster(0, 5), prefixed);
    EXPECT_EQ(objects.GetMonster(2, 5), nullptr);
}

// For an id already filed, CreateMonster returns the existing monster, sets its position and
// ignores the table id passed in: 999 has no row here, yet the monster keeps table id 100. The
// despawn list is matched against the table id, not the object id.
TEST_F(ObjectManagerTest, AKnownMonsterIdOnlyMovesTheMonsterAndADespawnedTableIdIsRefused)
{
    CMonster* first = AddMonster(7);
    CMonster* again = objects.CreateMonster(hkvVec3(50, 0, 0), 7, 999, 0, 0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->GetTableID(), 100);
    EXPECT_EQ(first->GetPosition(), hkvVec3(50, 0, 0));

    // Both 300 and 301 have rows in the tables, so the null for object 8 comes from the despawn
    // entry and not from a missing row.
    objects.AddDespawnMonster(300);
    EXPECT_EQ(objects.CreateMonster(hkvVec3(), 8, 300, 0, 0), nullptr);
    EXPECT_NE(objects.CreateMonster(hkvVec3(), 9, 301, 0, 0), nullptr);
}

// The first clearing finds no monster and leaves the pending record for 11 alone. Once monster 12
// is filed, the same call empties both the map and the pending list. A caller cannot count on
// DestroyAllMonster to drop pending records when no monster is present.
TEST_F(ObjectManagerTest, DestroyAllMonsterOnAnEmptyMapKeepsThePendingMonsters)
{
    objects.AddPendingMonster(PendingMonster(11));
    objects.DestroyAllMonster();
    EXPECT_EQ(objects.GetPendingMonsterCount(), 1u);

    AddMonster(12);
    objects.DestroyAllMonster();
    EXPECT_EQ(objects.GetMonsterCount(), 0u);
    EXPECT_EQ(objects.GetPendingMonsterCount(), 0u);
}

// False means that no living object was removed, not that nothing happened: the pending record
// under that id is dropped all the same. The second pending player, 22, shows that the others in
// the list stay.
TEST_F(ObjectManagerTest, DestroyingAnIdThatIsOnlyPendingForgetsItAndAnswersFalse)
{
    objects.AddPendingPlayer(PendingPlayer(21));
    objects.AddPendingPlayer(PendingPlayer(22));
    EXPECT_FALSE(objects.DestroyPlayer(21));
    EXPECT_EQ(objects.GetPendingPlayerCount(), 1u);
    objects.AddPendingMonster(PendingMonster(23));
    EXPECT_FALSE(objects.DestroyMonster(23));
    EXPECT_EQ(objects.GetPendingMonsterCount(), 0u);
}

// Two ways are tried, the direct call and the deferred list, and both must leave the local player
// and its id as they were. DestroyMyPlayer is the call that takes it.
TEST_F(ObjectManagerTest, DestroyPlayerNeverRemovesTheLocalPlayerNotEvenThroughTheDeferredDestruction)
{
    objects.CreateStandAlonePlayer(hkvVec3(), "Me");
    const uint32_t myId = objects.GetMyPlayerID();
    EXPECT_FALSE(objects.DestroyPlayer(myId)) << "the local player is not in the map of the others";
    ASSERT_NE(objects.GetMyPlayer(), nullptr);

    // A dead local player whose fade has run out asks to be destroyed; it stays for its revival.
    objects.AddDestoryObject(myId);
    objects.Update(0.1f);
    EXPECT_NE(objects.GetMyPlayer(), nullptr);
    EXPECT_EQ(objects.GetMyPlayerID(), myId);
    objects.DestroyMyPlayer();
    EXPECT_EQ(objects.GetMyPlayerID(), kNoObjectID);
}

// A pending trap judgment keeps its attacker as an id, which could later be given to another
// object. Each removal must therefore set it to kNoObjectID. Objects 80 and 81 go one by one, 82
// and 83 with the clearing of their kind, so both paths are covered for monsters and for players.
TEST_F(ObjectManagerTest, RemovingAPlayerOrAMonsterOneByOneOrKindByKindMakesTheSkillListForgetIt)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    // Files a judgment and hands out a plain pointer to it. The pointer stays good while the
    // vector grows, because the vector holds owning pointers and the judgments themselves do not
    // move.
    const auto trapOf = [&](uint32_t attacker)
    {
        auto trap = std::make_unique<PendingTrapJudgment>();
        trap->nAttackerId = attacker;
        skills.m_vecPendingTrap.push_back(std::move(trap));
        return skills.m_vecPendingTrap.back().get();
    };
    AddMonster(80);
    objects.CreateOutGamePlayer(hkvVec3(), u"Other", 1, 81);
    AddMonster(82);
    objects.CreateOutGamePlayer(hkvVec3(), u"Another", 1, 83);
    const PendingTrapJudgment* monsterTrap = trapOf(80);
    const PendingTrapJudgment* playerTrap = trapOf(81);
    const PendingTrapJudgment* walkedMonsterTrap = trapOf(82);
    const PendingTrapJudgment* walkedPlayerTrap = trapOf(83);
    EXPECT_TRUE(objects.DestroyMonster(80));
    EXPECT_TRUE(objects.DestroyPlayer(81));
    EXPECT_EQ(monsterTrap->nAttackerId, kNoObjectID);
    EXPECT_EQ(playerTrap->nAttackerId, kNoObjectID);
    objects.DestroyAllMonster();
    objects.DestroyAllPlayer(true);
    EXPECT_EQ(walkedMonsterTrap->nAttackerId, kNoObjectID);
    EXPECT_EQ(walkedPlayerTrap->nAttackerId, kNoObjectID);
    // The skill list is one for the whole process, so the judgments must be released here. The
    // trap pointers must not be read after this.
    skills.ReleaseAll();
}

// Outside a maze a channel change takes the other players and leaves monster 31; inside a maze it
// takes the monster too. The local player stays in both cases.
TEST_F(ObjectManagerTest, AChannelChangeOutsideAMazeKeepsMonstersAndTheLocalPlayer)
{
    objects.CreateStandAlonePlayer(hkvVec3(), "Me");
    AddMonster(31);
    objects.CreateOutGamePlayer(hkvVec3(), u"Other", 1, 32);
    objects.DeleteAllForChannelChange();
    EXPECT_NE(objects.GetMonster(31), nullptr);
    EXPECT_EQ(objects.GetPlayer(32u), nullptr);
    EXPECT_NE(objects.GetMyPlayer(), nullptr);

    // Both values are set before the assertion confirms that the parser now counts this as a maze;
    // without that, the second half would repeat the first.
    CPacketParser::GetInstance().SetInMaze(1);
    CPacketParser::GetInstance().SetCurrentMazeKind(1);
    ASSERT_TRUE(CPacketParser::GetInstance().IsInMaze());
    objects.DeleteAllForChannelChange();
    EXPECT_EQ(objects.GetMonster(31), nullptr);
    EXPECT_NE(objects.GetMyPlayer(), nullptr);
}

// Clearing the world makes the local player forget what it was fighting; a channel change does not.
TEST_F(ObjectManagerTest, ClearingTheWorldForgetsTheLocalPlayersTargetAndAChannelChangeKeepsIt)
{
    CMyPlayer* me = objects.CreateStandAlonePlayer(hkvVec3(), "Me");
    ASSERT_NE(me, nullptr);
    AddMonster(31);
    // Monster 31 also outlives the channel change, so the kept target still names something.
    // DeleteAll clears the target but not the player, which is why me can still be read after it.
    me->SetTargetID(31);
    objects.DeleteAllForChannelChange();
    EXPECT_EQ(me->GetTargetID(), 31u);
    objects.DeleteAll();
    EXPECT_EQ(me->GetTargetID(), kNoObjectID);
}

// The local player is looked at before the map of others, so the twin filed under the same id 0
// stays out of sight. A personal shop has an id as well but is no mover: id 40 answers null here
// and is found through the shop's own lookup.
TEST_F(ObjectManagerTest, GetMoverObjectPrefersTheLocalPlayerAndNeverAnswersAStall)
{
    objects.CreateStandAlonePlayer(hkvVec3(), "Me");
    CPlayer* local = objects.GetMyPlayer();
    ASSERT_NE(local, nullptr);
    // Another player filed under the local player's id does not hide it.
    objects.CreateOutGamePlayer(hkvVec3(), u"Twin", 1, 0);
    EXPECT_EQ(objects.GetMoverObject(0), local);
    EXPECT_EQ(objects.GetPlayer(0u), local);

    ASSERT_NE(objects.CreatePersonalShopObject(hkvVec3(), 40, 0, "", "shop"), nullptr);
    EXPECT_EQ(objects.GetMoverObject(40), nullptr);
    EXPECT_NE(objects.GetPersonalShopObject(40), nullptr);

    CMonster* monster = AddMonster(41);
    EXPECT_EQ(objects.GetMoverObject(41), monster);
    EXPECT_EQ(objects.GetMoverObject(42), nullptr);
}

// By name the order is the reverse of the lookup by id: the other players are searched first and
// the local player answers when none of them matches. Removing player 50 therefore changes the
// answer for the same name.
TEST_F(ObjectManagerTest, APlayerByNameIsAnotherPlayerBeforeTheLocalOne)
{
    objects.CreateStandAlonePlayer(hkvVec3(), "Same");
    CPlayer* other = objects.CreateOutGamePlayer(hkvVec3(), u"Same", 1, 50);
    EXPECT_EQ(objects.GetPlayer(std::string("Same")), other);
    objects.DestroyPlayer(50);
    EXPECT_EQ(objects.GetPlayer(std::string("Same")), objects.GetMyPlayer());
    EXPECT_EQ(objects.GetPlayer(std::string("same")), nullptr) << "names are compared exactly";
}

// The monster is made through the engine and filed by AppendEntity, because CreateMonster would
// not make the counting class. The same id is queued twice, and one Update must lead to one
// Destroy and one DeInitFunction; a second run would take down an object already gone.
TEST_F(ObjectManagerTest, TheDeferredDestructionRunsDestroyOnceAndNothingThinksAfterwards)
{
    CountingMonster::destroys = CountingMonster::deinits = CountingMonster::thinksAfterDestroy = 0;
    auto* monster = dynamic_cast<CountingMonster*>(Vision::Game.CreateEntity("CountingMonster", hkvVec3()));
    ASSERT_NE(monster, nullptr);
    monster->SetID(60);
    objects.AppendEntity(60, monster);
    ASSERT_EQ(objects.GetMonster(60), monster);

    objects.AddDestoryObject(60);
    objects.AddDestoryObject(60);
    EXPECT_EQ(objects.GetDestroyList().size(), 1u) << "an object asks to go once";
    objects.Update(0.1f);
    EXPECT_EQ(objects.GetMonster(60), nullptr);
    EXPECT_EQ(CountingMonster::destroys, 1);
    EXPECT_EQ(CountingMonster::deinits, 1);
    // Runs the engine's thinks after the removal. An entity still stepped in its destroyed state
    // would raise thinksAfterDestroy.
    Vision::Game.RunThinkFunctions();
    EXPECT_EQ(CountingMonster::thinksAfterDestroy, 0);
    EXPECT_TRUE(objects.GetDestroyList().empty());
}

// The owner keeps its summon by id, and destroying the owner takes monster 71 out of the registry
// with it. The first assertion fixes the condition under test: the release must not depend on a
// local player.
TEST_F(ObjectManagerTest, DestroyReleasesTheSummonsWithoutALocalPlayer)
{
    ASSERT_EQ(objects.GetMyPlayer(), nullptr);
    CMonster* owner = AddMonster(70);
    AddMonster(71);
    owner->Summons().AddSummon(1, 71);
    EXPECT_TRUE(objects.DestroyMonster(70));
    EXPECT_EQ(objects.GetMonster(71), nullptr);
}

// The grab is recorded on both sides, each holding the other's id. When the attacker goes, the
// victim stays in the world, so its side must be set free; otherwise it would remain held by an id
// that no longer exists.
TEST_F(ObjectManagerTest, DestroyReleasesTheGrabPartner)
{
    CMonster* attacker = AddMonster(72);
    CMonster* victim = AddMonster(73);
    attacker->Grab().SetVictimID(73);
    victim->Grab().SetAttackerID(72);
    victim->Grab().SetState(CharacterGrab::kStateHeld);
    objects.DestroyMonster(72);
    EXPECT_EQ(victim->Grab().GetState(), CharacterGrab::kStateFree);
    EXPECT_EQ(victim->Grab().GetAttackerID(), kNoObjectID);
}

// Rows 1 and 2 name the same ordered pair with different values, and row 3 names the pair the
// other way round. The order within a pair matters, and so does the order of the rows.
TEST_F(ObjectManagerTest, NationRelationsComeFromTheFirstRowOfAnOrderedPair)
{
    Testing::TempDir root;
    Testing::WriteEmptyTables(root);
    const auto faction = [](uint32_t id, uint8_t a, uint8_t b, uint8_t relation)
    {
        tb_Faction row;
        row.id = id;
        row.f2_4 = {a, b, relation};
        return row;
    };
    Testing::WriteTable(root, "tb_Faction",
                        std::vector<tb_Faction>{faction(1, 3, 4, 1), faction(2, 3, 4, 7), faction(3, 4, 3, 5)});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    objects.LoadNationRelations();

    struct Case
    {
        uint8_t a, b, relation;
    };
    // Traced through the rows: 3 towards 4 is 1, from row 1, and the later 7 is ignored; 4 towards
    // 3 is 5, from row 3. Equal nations answer 2 without a row, as 3 and 9 show, and 4 towards 5
    // has no row and answers 0.
    const Case cases[] = {{3, 3, 2}, {3, 4, 1}, {4, 3, 5}, {4, 5, 0}, {9, 9, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.a) << " towards " << int(c.b));
        EXPECT_EQ(objects.GetNationRelation(c.a, c.b), c.relation);
    }
}

// A second chain under id 5 does not replace the first: the first is ended and unfiled, the second
// is left running but not filed, and the clash is logged. The test's own smart pointers keep the
// chains alive, so their state can be read after the manager let go of them.
TEST_F(ObjectManagerTest, AChainIdInUseEndsTheFirstChainAndFilesNeither)
{
    VSmartPtr<ChainLightning> first = new ChainLightning();
    VSmartPtr<ChainLightning> second = new ChainLightning();
    objects.AddChain(5, first.GetPtr());
    objects.AddChain(5, second.GetPtr());
    EXPECT_EQ(objects.GetChain(5), nullptr);
    EXPECT_TRUE(first->IsEnded());
    EXPECT_FALSE(second->IsEnded());
    EXPECT_TRUE(log.Contains("Chain got a same SessionID - 5."));
    EXPECT_FALSE(objects.RemoveChain(5));

    // Chain 6 belongs to monster 80 and ends with it. Chain 7 names owner 81 and must stay filed,
    // which shows that chains are picked by owner id.
    CMonster* owner = AddMonster(80);
    VSmartPtr<ChainLightning> owned = new ChainLightning();
    owned->SetOwnerID(80);
    VSmartPtr<ChainLightning> other = new ChainLightning();
    other->SetOwnerID(81);
    objects.AddChain(6, owned.GetPtr());
    objects.AddChain(7, other.GetPtr());
    objects.DestroyMonster(80);
    EXPECT_TRUE(owned->IsEnded()) << "a destroyed mover ends its chains";
    EXPECT_EQ(objects.GetChain(6), nullptr);
    EXPECT_EQ(objects.GetChain(7), other.GetPtr());
    (void)owner;
}

// Unlike chains, a tile under a used id simply takes the place of the old one. Clearing drops the
// entries without ending the objects, so whoever else holds a tile still has it running.
TEST_F(ObjectManagerTest, ProjectionTilesAreReplacedByIdAndClearedUntouched)
{
    VSmartPtr<ChainLightning> a = new ChainLightning();
    VSmartPtr<ChainLightning> b = new ChainLightning();
    objects.AddProjectionTile(1, a.GetPtr());
    objects.AddProjectionTile(1, b.GetPtr());
    EXPECT_EQ(objects.GetProjectionTile(1), b.GetPtr());
    EXPECT_TRUE(objects.RemoveProjectionTile(1));
    EXPECT_FALSE(objects.RemoveProjectionTile(1));
    objects.AddProjectionTile(2, a.GetPtr());
    objects.ClearProjectionTiles();
    EXPECT_EQ(objects.GetProjectionTileCount(), 0u);
    EXPECT_FALSE(a->IsEnded());
}

// The answer is the depth of the overlap, or 0 when nothing blocks. Both bodies get a radius of 50
// and stand 60 apart, so they overlap by 50 + 50 - 60 = 40.
TEST_F(ObjectManagerTest, APlayerIsBlockedOnlyBySolidMonstersAndStandingVisibleNpcs)
{
    const auto withBody = [](CMover* mover)
    {
        mover->SetupPhysicsAndBound(50.0f, 180.0f, 1.0f);
        return mover;
    };
    CPlayer* player = objects.CreateOutGamePlayer(hkvVec3(0, 0, 0), u"P", 1, 90);
    withBody(player);
    CMonster* soft = dynamic_cast<CMonster*>(withBody(AddMonster(91, hkvVec3(60, 0, 0))));
    EXPECT_EQ(objects.GetBlockingCollision(*player), 0.0f) << "a monster without a solid body";
    soft->Collision().SetSolidBody(true);
    EXPECT_FLOAT_EQ(objects.GetBlockingCollision(*player), 40.0f);
    soft->SetStatus(OBJ_STATUS_DEATH);
    EXPECT_EQ(objects.GetBlockingCollision(*player), 0.0f) << "a dead monster";

    // A monster is blocked by the player it touches.
    EXPECT_FLOAT_EQ(objects.GetBlockingCollision(*soft), 40.0f);
}

// The vectors are compared element by element, so the order counts as well: the local player comes
// first and the monster after it. The excepted mover is matched by its pointer.
TEST_F(ObjectManagerTest, CollectMoversListsTheLocalPlayerPlayersAndMonstersButTheExcepted)
{
    objects.CreateStandAlonePlayer(hkvVec3(), "Me");
    CPlayer* other = objects.CreateOutGamePlayer(hkvVec3(), u"P", 1, 100);
    CMonster* monster = AddMonster(101);
    std::vector<CMover*> movers;
    objects.CollectMovers(movers, other);
    EXPECT_EQ(movers, (std::vector<CMover*>{objects.GetMyPlayer(), monster}));
}

TEST_F(ObjectManagerTest, TheConsoleSwitchesTheObjectListsEachOnItsOwn)
{
    // As start-up does: the commands are the program module's.
    VActionManager& console = *Vision::GetActionManager();
    // Both registrations must come before the first Execute, or the console would not know the
    // commands.
    RegisterConsoleActions(GetQuillmarshModule(), Vision::GetEngineModule());
    console.RegisterModule(&GetQuillmarshModule());
    AddMonster(110, hkvVec3(1, 2, 3));
    AddMonster(111);
    AddMonster(112);
    // The first RenderFrame clears away what was printed before, Update lets the manager print its
    // lists, and the second RenderFrame makes those lines the last frame. Without the first, lines
    // from earlier work could slip into the counts.
    const auto printed = [&]
    {
        Vision::Message.RenderFrame();
        objects.Update(0.1f);
        Vision::Message.RenderFrame();
        return Vision::Message.GetLastFrameTexts();
    };
    EXPECT_TRUE(printed().empty()) << "both lists off";

    ASSERT_TRUE(console.Execute("MonsterList"));
    auto texts = printed();
    // Three monsters give five lines: the heading, one line for each monster and a closing line.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts.front(), (VisMessage_cl::PrintedText{10, 200,
                                                         "StartMonsterList(3)--------------------------------------------"}));
    EXPECT_EQ(texts[1].text, "Monster(110): Pos(1.000000 2.000000 3.000000) IsBoss(0) IsFlying(0)");

    ASSERT_TRUE(console.Execute("GameObjectList"));
    texts = printed();
    // The object list adds 8 lines to the 5 of the monster list. Lines are 20 apart and start at
    // 200, so the monster list begins at 200 + 8 * 20 = 360 and its fifth line stands at 360 + 4 *
    // 20 = 440.
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts[2].text, "MonsterCount: 3");
    EXPECT_EQ(texts[8].y, 360) << "the monster list starts below the object list";
    // Its last line stands at 440; the next line would come at 460.
    EXPECT_EQ(texts.back().y, 440);

    ASSERT_TRUE(console.Execute("GameObjectList"));
    ASSERT_TRUE(console.Execute("MonsterList"));
    EXPECT_TRUE(printed().empty()) << "each entered twice is off again";
}
} // namespace
