// Who joins a boss directing: outside a party the local player's force members who are logged in and in this
// world, then the force's master, or the local player alone without a force; every monster in any case.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/GameObject/IForceMembersHost.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/ForceMembersHost.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// No force list in these tests holds this id, so the local player can join only through the case
// without a force.
constexpr uint32_t kMe = 5;
constexpr uint32_t kHere = 21;
constexpr uint32_t kOffline = 22;
constexpr uint32_t kElsewhere = 23;
constexpr uint32_t kMaster = 24;
constexpr int32_t kWorld = 10001;

// Builds the record UpdateMember takes. The world goes into the first of the four values and the
// other three stay 0.
STPartyMemberInfo Member(uint32_t id, uint8_t online, int32_t world)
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
        // The host is a member of this fixture, so TearDown takes the installed pointer out again
        // before the host is destroyed.
        IForceMembersHost::Install(&host);
        WorldResourceHandler::GetInstance().m_currentWorldId = kWorld;
        me = objects.CreatePlayer(hkvVec3(), "Me", 1, kMe, true, 0);
        for (const uint32_t id : {kHere, kOffline, kElsewhere, kMaster})
            others.push_back(objects.CreatePlayer(hkvVec3(100.0f, 0.0f, 0.0f), "Other", 1, id, false, 0));
        ASSERT_NE(me, nullptr);
    }
    void TearDown() override
    {
        // The force manager is a singleton. A force left in it would make the test without a force
        // depend on which test ran before.
        CForceMgr::GetInstance().Clear();
        IForceMembersHost::Install(nullptr);
        WorldResourceHandler::GetInstance().m_currentWorldId = 0;
        // The fixture lets go of its own references before the object manager deletes the
        // characters.
        others.clear();
        me = nullptr;
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }

    // The unique ids of the characters that joined, as the directing lists them.
    std::vector<uint64_t> Joined(std::initializer_list<uint32_t> ids) const
    {
        // The ids keep their order, so a comparison with this list checks the order of joining
        // too. Each id must belong to a character made in SetUp, since the lookup is used without
        // a null check.
        std::vector<uint64_t> unique;
        for (const uint32_t id : ids) unique.push_back(objects.GetMoverObject(id)->GetUniqueID());
        return unique;
    }

    ForceMembersHost host;
    CObjectMng objects;
    VSmartPtr<CPlayer> me;
    std::vector<VSmartPtr<CPlayer>> others;
};

TEST_F(BossDirectingTest, TheForceMembersInThisWorldAndItsMasterJoinOutsideAParty)
{
    CForceMgr& force = CForceMgr::GetInstance();
    force.SetForce(7, {kHere, kOffline, kElsewhere, kMaster});
    // Each record fails a different condition: kOffline is in this world but logged out,
    // kElsewhere is logged in one world further on, and kMaster fails both, so it can join only as
    // master.
    force.UpdateMember(Member(kHere, 1, kWorld));
    force.UpdateMember(Member(kOffline, 0, kWorld));
    force.UpdateMember(Member(kElsewhere, 1, kWorld + 1));
    force.UpdateMember(Member(kMaster, 0, kWorld + 1));
    force.SetMasterID(kMaster);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    me->SetBossDepthDirecting(true, 3.0f);
    EXPECT_EQ(scene.GetBossDepthDirection(), Joined({kHere, kMaster}))
        << "the master joins wherever it is; the local player only as a member";
    // The scene manager is a singleton, so the directing is switched off here and not left on for
    // the next test.
    me->SetBossDepthDirecting(false, 0.0f);
}

TEST_F(BossDirectingTest, WithoutAForceTheLocalPlayerJoinsAlone)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    me->SetBossDepthDirecting(true, 3.0f);
    EXPECT_EQ(scene.GetBossDepthDirection(), Joined({kMe}));
    me->SetBossDepthDirecting(false, 0.0f);
}
} // namespace
