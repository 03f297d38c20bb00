// Who joins a boss directing: outside a party the local player's force members who are logged in and in this
// world, then the force's master, or the local player alone without a force; every monster in any case.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/IForceMembersHost.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/ForceMembersHost.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// The ids below cover the cases of the first test: a member who is online in this world, one
// offline, one online elsewhere, and the master, who is given both grounds for exclusion at once.
constexpr uint32_t kDirectingPlayer = 5;
constexpr uint32_t kMemberHere = 21;
constexpr uint32_t kMemberOffline = 22;
constexpr uint32_t kMemberElsewhere = 23;
constexpr uint32_t kForceMaster = 24;
constexpr int32_t kDirectingWorld = 10001;

STPartyMemberInfo ForceRecord(uint32_t id, uint8_t online, int32_t world)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.online = online;
    member.values = {world, 0, 0, 0};
    return member;
}

class BossDirectingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IForceMembersHost::Install(&host);
        WorldResourceHandler::GetInstance().m_currentWorldId = kDirectingWorld;
        // The local player gets the fifth argument true and the others false. The others need
        // objects too, because Joined looks each id up and dereferences the result unchecked.
        me = objects.CreatePlayer(hkvVec3(), "Me", 1, kDirectingPlayer, true, 0);
        for (const uint32_t id : {kMemberHere, kMemberOffline, kMemberElsewhere, kForceMaster})
            others.push_back(objects.CreatePlayer(hkvVec3(100.0f, 0.0f, 0.0f), "Other", 1, id, false, 0));
        ASSERT_NE(me, nullptr);
    }
    void TearDown() override
    {
        // The force manager is a singleton, so a force left here would make the local player of
        // the next test join with it instead of alone.
        CForceMgr::GetInstance().Clear();
        IForceMembersHost::Install(nullptr);
        WorldResourceHandler::GetInstance().m_currentWorldId = 0;
        // The fixture lets go of its own references before the object manager deletes the players,
        // and the removed entities are freed last.
        others.clear();
        me = nullptr;
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }

    // The unique ids of the characters that joined, as the directing lists them.
    std::vector<uint64_t> Joined(std::initializer_list<uint32_t> ids) const
    {
        // Keeps the order of the ids given. The comparison is by order as well, so an expected
        // list names the members first and the master last.
        std::vector<uint64_t> unique;
        for (const uint32_t id : ids) unique.push_back(objects.GetMoverObject(id)->GetUniqueID());
        return unique;
    }

    ForceMembersHost host;
    CObjectMng objects;
    VSmartPtr<CPlayer> me;
    std::vector<VSmartPtr<CPlayer>> others;
};

// Member 22 drops out for being offline and 23 for being in world 10002. Master 24 is both offline
// and in 10002 and still joins, after member 21. Player 5 is not in the force list, so its absence
// from the result is part of the check.
TEST_F(BossDirectingTest, TheForceMembersInThisWorldAndItsMasterJoinOutsideAParty)
{
    CForceMgr& force = CForceMgr::GetInstance();
    force.SetForce(7, {kMemberHere, kMemberOffline, kMemberElsewhere, kForceMaster});
    force.UpdateMember(ForceRecord(kMemberHere, 1, kDirectingWorld));
    force.UpdateMember(ForceRecord(kMemberOffline, 0, kDirectingWorld));
    force.UpdateMember(ForceRecord(kMemberElsewhere, 1, kDirectingWorld + 1));
    force.UpdateMember(ForceRecord(kForceMaster, 0, kDirectingWorld + 1));
    force.SetMasterID(kForceMaster);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    me->Display().SetBossDepthDirecting(true, 3.0f);
    EXPECT_EQ(scene.GetBossDepthDirection(), Joined({kMemberHere, kForceMaster}))
        << "the master joins wherever it is; the local player only as a member";
    // The scene manager outlives the test, so the directing is switched off again here.
    me->Display().SetBossDepthDirecting(false, 0.0f);
}

// Four other players exist as objects here as well, which shows that being created nearby is not
// enough to join.
TEST_F(BossDirectingTest, WithoutAForceTheLocalPlayerJoinsAlone)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    me->Display().SetBossDepthDirecting(true, 3.0f);
    EXPECT_EQ(scene.GetBossDepthDirection(), Joined({kDirectingPlayer}));
    me->Display().SetBossDepthDirecting(false, 0.0f);
}
} // namespace
