// The community manager with 200 friends: one frame's update with a local player (half of them requests whose
// deadlines have not come, so nothing is declined) and the friend list rebuilt from the server's message (entries made,
// location texts looked up, the list sorted without case).
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "tests/Support/LocalPlayer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kFriendCount = 200;
constexpr int64_t kNow = 1'000;

std::vector<STFriendInfo> FriendRecords()
{
    std::vector<STFriendInfo> records;
    for (int32_t i = 0; i < kFriendCount; ++i)
    {
        STFriendInfo record;
        record.characterId = 1000 + i;
        // Mixed case in reverse order, so that the sort has work to do.
        record.name = (i % 2 ? u"Friend" : u"friend") + std::u16string(1, static_cast<char16_t>(u'z' - i % 26)) +
                      std::u16string(1, static_cast<char16_t>(u'a' + i / 26));
        record.relationState = i % 2 ? CommunityFriendInfo::kPendingRequest : CommunityFriendInfo::kFriend;
        record.requestDeadline = kNow + 60;
        record.online = static_cast<uint8_t>(i % 3 == 0);
        records.push_back(record);
    }
    return records;
}

void UseBenchServices(CCommunityManager& community)
{
    CCommunityManager::Services services;
    services.serverTime = [] { return kNow; };
    services.text = [](uint16_t) { return std::u16string(u"Offline"); };
    community.SetServices(services);
}

void BM_CommunityFrameWith200Friends(benchmark::State& state)
{
    // The frame looks at the requests only while there is a local player.
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 1, "me");
    CCommunityManager& community = CCommunityManager::GetInstance();
    UseBenchServices(community);
    community.ReceiveFriendList(FriendRecords());
    for (auto _ : state)
    {
        community.Update();
        benchmark::DoNotOptimize(community.GetFriendList().data());
    }
    community.Clear();
    community.SetServices({});
    objects.DestroyMyPlayer();
}
BENCHMARK(BM_CommunityFrameWith200Friends);

void BM_CommunityFriendListOf200(benchmark::State& state)
{
    CCommunityManager& community = CCommunityManager::GetInstance();
    UseBenchServices(community);
    const std::vector<STFriendInfo> records = FriendRecords();
    for (auto _ : state)
    {
        community.ReceiveFriendList(records);
        benchmark::DoNotOptimize(community.GetFriendList().data());
    }
    community.Clear();
    community.SetServices({});
}
BENCHMARK(BM_CommunityFriendListOf200);
} // namespace
