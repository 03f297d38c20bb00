/*
 * Checks the registry that creates and destroys the game's feature managers: their fixed order of
 * creation, the reverse order at the end, and how asking for one manager brings the rest. Three
 * tests build a registry of their own, while one uses the shared instance, because the managers'
 * GetInstance functions work through that. Managers that run with the engine frame must be on its
 * scene-update callback from creation to destruction. The last test stands apart and covers the
 * registration of the console actions and the arguments of the map-change command.
 */
#include "GameClient/System/FeatureManagerRegistry.h"

#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Console/ChangemapCommand.h"
#include "GameClient/Console/ConsoleActions.h"
#include "GameClient/Manager/ContentsAdapter.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VModule.h"
#include "Platform/Engine/VisCallbackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// The social and quest managers in the order they come to exist, then the world-contents ones.
const Names kSocialAndQuestOrder = {"CParty",
                                    "CQuestMgr",
                                    "CDailyMissionMgr",
                                    "CWeeklyMissionManager",
                                    "CSoulMetryMgr",
                                    "CCommunityManager",
                                    "AchievementProgressManager",
                                    "CPartyMatchingManager",
                                    "CChatCommandManager",
                                    "CLeagueManager",
                                    "CBoosterEffectManager",
                                    "CAttendanceCheckManager",
                                    "CRankingManager",
                                    "CServerOptionManager",
                                    "CForceMgr",
                                    "CRaidOpenTimeManager",
                                    "BattleArenaMatchState",
                                    "CBattleOperationManager",
                                    "CSharePointManager"};
// Follows the list above in the full order, 15 names after 19. A manager added to the registry
// needs its name at the matching place in one of the lists, or the order tests fail.
const Names kWorldContentsOrder = {"CTitleList",
                                   "CGameNavigatorManager",
                                   "CGameItemUseInfoManager",
                                   "CCustomerGradeMgr",
                                   "CMyRoomMgr",
                                   "CItemNameAutoCompleteManager",
                                   "CItemExchangeManager",
                                   "CMySocketManager",
                                   "CMyBroachManager",
                                   "CWorldModeManager",
                                   "CMyRoomNoticeManager",
                                   "CWorldEventManager",
                                   "CMapDataManager",
                                   "ContentsSnapshot",
                                   "ContentsAdapter"};

// Comparing names instead of slots lets a failed check print which manager is out of place.
Names NamesOf(const std::vector<FeatureManagerRegistry::Slot>& slots)
{
    Names names;
    for (FeatureManagerRegistry::Slot slot : slots)
        names.emplace_back(FeatureManagerRegistry::NameOf(slot));
    return names;
}

// The first list arrives as a copy, so appending to it leaves the constants alone.
Names Joined(Names first, const Names& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The braces choose the vector's constructor from two iterators, since reverse iterators are no
// strings; {a, b, c} becomes {c, b, a}.
Names Reversed(Names names)
{
    return {names.rbegin(), names.rend()};
}

TEST(FeatureManagerRegistryTest, TheManagersComeToExistInTheirOrderAndEndInTheReverse)
{
    FeatureManagerRegistry registry;
    registry.CreateAll();
    const Names order = Joined(kSocialAndQuestOrder, kWorldContentsOrder);
    EXPECT_EQ(NamesOf(registry.CreationOrder()), order);
    registry.DestroyAll();
    // Read after DestroyAll, so the registry has to keep this record beyond the life of the
    // managers.
    EXPECT_EQ(NamesOf(registry.DestructionOrder()), Reversed(order));
    EXPECT_FALSE(registry.IsAlive(FeatureManagerRegistry::Slot::CParty));
}

TEST(FeatureManagerRegistryTest, TheFirstManagerAskedForBringsTheOthersInTheSameOrder)
{
    FeatureManagerRegistry registry;
    // Asks for the manager that comes last in the order. Creating it alone, or ahead of the
    // others, would give another creation order than the one expected below.
    void* adapter = registry.Get(FeatureManagerRegistry::Slot::ContentsAdapter);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(NamesOf(registry.CreationOrder()), Joined(kSocialAndQuestOrder, kWorldContentsOrder));
    // A second request returns the same object and does not create another.
    EXPECT_EQ(registry.Get(FeatureManagerRegistry::Slot::ContentsAdapter), adapter);
}

TEST(FeatureManagerRegistryTest, AManagerDestroyedAtShutDownIsCreatedAfreshWhenAskedForAgain)
{
    // The shared registry is needed here, as CParty::GetInstance and CQuestMgr::GetInstance are
    // expected to create and find their managers in it.
    FeatureManagerRegistry& registry = FeatureManagerRegistry::GetInstance();
    registry.CreateAll();
    CParty* before = &CParty::GetInstance();
    // The address is compared while the manager lives. After DestroyAll a new object could get the
    // same address, so the test asks IsAlive from there on.
    EXPECT_EQ(&CParty::GetInstance(), before);
    registry.DestroyAll();
    EXPECT_FALSE(registry.IsAlive(FeatureManagerRegistry::Slot::CQuestMgr));
    // Called for its effect: asking for one destroyed manager brings others back too, checked on
    // the first of the order, CParty, and the last, ContentsAdapter.
    CQuestMgr::GetInstance();
    EXPECT_TRUE(registry.IsAlive(FeatureManagerRegistry::Slot::CParty));
    EXPECT_TRUE(registry.IsAlive(FeatureManagerRegistry::Slot::ContentsAdapter));
}

TEST(FeatureManagerRegistryTest, TheManagersTheEngineFrameRunsAreOnItsCallbackWhileTheyLive)
{
    FeatureManagerRegistry registry;
    registry.CreateAll();
    // This callback is shared by the process and may also hold managers of another registry, so
    // the checks look for this registry's own objects.
    const VisCallback_cl& frame = Vision::Callbacks.OnUpdateSceneBegin;
    // Each pointer is cast to the slot's own class first and becomes a handler pointer in the
    // lists below. The handler part may lie at another address than the object's start, so an
    // untyped pointer must not be cast to the handler type directly.
    const auto* quests = static_cast<const CQuestMgr*>(registry.Get(FeatureManagerRegistry::Slot::CQuestMgr));
    const auto* weekly =
        static_cast<const CWeeklyMissionManager*>(registry.Get(FeatureManagerRegistry::Slot::CWeeklyMissionManager));
    const auto* operations = static_cast<const CBattleOperationManager*>(
        registry.Get(FeatureManagerRegistry::Slot::CBattleOperationManager));
    for (const IVisCallbackHandler_cl* handler : std::vector<const IVisCallbackHandler_cl*>{quests, weekly, operations})
        EXPECT_TRUE(frame.IsRegistered(handler));
    registry.DestroyAll();
    for (const IVisCallbackHandler_cl* handler : std::vector<const IVisCallbackHandler_cl*>{quests, weekly, operations})
        EXPECT_FALSE(frame.IsRegistered(handler)) << "a destroyed manager is off the callback";
}

TEST(FeatureManagerRegistryTest, TheMapChangeCommandIsRegisteredOnceWithItsUsage)
{
    VModule module("Quillmarsh", "Fernhook", "This module contains some classes");
    VModule engine("Engine", "", "");
    RegisterConsoleActions(module, engine);
    // The count is compared with itself and not with a fixed number, so adding a console action
    // does not break the test.
    const size_t registered = module.GetActionTypes().size();
    RegisterConsoleActions(module, engine);
    ASSERT_EQ(module.GetActionTypes().size(), registered) << "a second registration adds nothing";
    const VModule::ActionType* action = module.FindAction("changemap");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->help, "[<mapid> <roomid>]");
    // The created action is owned through its base type; release gives it up and the new pointer
    // takes over its deletion.
    const auto command = std::unique_ptr<ChangemapCommand>(static_cast<ChangemapCommand*>(action->create().release()));
    // The command fails on an empty argument list, and "10001 3" is read in the order of the usage
    // text, map first and then room.
    EXPECT_FALSE(command->Do(VArgList::Parse(""))) << "no map to change to";
    EXPECT_TRUE(command->Do(VArgList::Parse("10001 3")));
    EXPECT_EQ(command->GetMapId(), 10001);
    EXPECT_EQ(command->GetRoomId(), 3);
}
} // namespace
