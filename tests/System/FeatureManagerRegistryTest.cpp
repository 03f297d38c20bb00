#include "GameClient/System/FeatureManagerRegistry.h"

#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ContentsAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// The social and quest managers in the order they come to exist, then the world-contents ones; a manager that
// this program does not have yet is left out of its list.
const Names kSocialAndQuestOrder = {"CParty",
                                    "CQuestMgr",
                                    "CDailyMissionMgr",
                                    "CWeeklyMissionManager",
                                    "CSoulMetryMgr",
                                    "CCommunityManager",
                                    "AchievementProgressManager",
                                    "CPartyMatchingManager",
                                    "CLeagueManager",
                                    "CBoosterEffectManager",
                                    "CAttendanceCheckManager",
                                    "CServerOptionManager",
                                    "CForceMgr",
                                    "CRaidOpenTimeManager",
                                    "BattleArenaMatchState",
                                    "CBattleOperationManager",
                                    "CSharePointManager"};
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

Names NamesOf(const std::vector<FeatureManagerRegistry::Slot>& slots)
{
    Names names;
    for (FeatureManagerRegistry::Slot slot : slots)
        names.emplace_back(FeatureManagerRegistry::NameOf(slot));
    return names;
}

Names Joined(Names first, const Names& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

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
    EXPECT_EQ(NamesOf(registry.DestructionOrder()), Reversed(order));
    EXPECT_FALSE(registry.IsAlive(FeatureManagerRegistry::Slot::CParty));
}

TEST(FeatureManagerRegistryTest, TheFirstManagerAskedForBringsTheOthersInTheSameOrder)
{
    FeatureManagerRegistry registry;
    void* adapter = registry.Get(FeatureManagerRegistry::Slot::ContentsAdapter);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(NamesOf(registry.CreationOrder()), Joined(kSocialAndQuestOrder, kWorldContentsOrder));
    EXPECT_EQ(registry.Get(FeatureManagerRegistry::Slot::ContentsAdapter), adapter);
}

TEST(FeatureManagerRegistryTest, AManagerDestroyedAtShutDownIsCreatedAfreshWhenAskedForAgain)
{
    FeatureManagerRegistry& registry = FeatureManagerRegistry::GetInstance();
    registry.CreateAll();
    CParty* before = &CParty::GetInstance();
    EXPECT_EQ(&CParty::GetInstance(), before);
    registry.DestroyAll();
    EXPECT_FALSE(registry.IsAlive(FeatureManagerRegistry::Slot::CQuestMgr));
    CQuestMgr::GetInstance();
    EXPECT_TRUE(registry.IsAlive(FeatureManagerRegistry::Slot::CParty));
    EXPECT_TRUE(registry.IsAlive(FeatureManagerRegistry::Slot::ContentsAdapter));
}
} // namespace
