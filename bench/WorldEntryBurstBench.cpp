// The burst of messages that follows a world entry, through the play scene's dispatcher as the network hands them
// over: the quests' completion bitmap and the 200 episodes in progress, and the league's shared inventory of 120
// items. One iteration is one whole burst; the frame it must fit in is 1/120 s. The inventory and bank lists, the
// league's own information, the friend list and the mail box are part of the burst too, but their handlers are
// still to come (ITEM_INVEN_INFO, ITEM_BANK_INFO, LEAGUE_INFO, FRIEND_LOAD, POST_RECV_LIST), so they are not fed.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerRecord.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace
{
constexpr int32_t kBurstEpisodes = 200;
constexpr int16_t kBurstLeagueItems = 120;

// A received message as the network hands it over: main and sub, then the fields.
struct ReceivedMessage
{
    uint8_t main = 0;
    uint8_t sub = 0;
    std::vector<uint8_t> payload;
};

ReceivedMessage Message(uint8_t main, uint8_t sub, std::initializer_list<Testing::PeerFields> records)
{
    ReceivedMessage message{main, sub, {main, sub}};
    for (const Testing::PeerFields& fields : records)
        message.payload.insert(message.payload.end(), fields.Data().begin(), fields.Data().end());
    return message;
}

std::vector<ReceivedMessage> WorldEntryBurst()
{
    STQuestCompleteList completed;
    completed.bits.fill(0x55);
    STQuestListReply inProgress;
    for (int32_t id = 1; id <= kBurstEpisodes; ++id)
    {
        STQuestEntry& entry = inProgress.episodes.quests[id];
        entry.value2 = 1;
        entry.conditions[0] = {id * 10, 1};
    }
    STItemListInfo leagueItems;
    for (int16_t slot = 0; slot < kBurstLeagueItems; ++slot)
    {
        STItemSlotItemInfo entry;
        entry.slot = slot;
        entry.item.itemId = 111000001;
        leagueItems.items.push_back(entry);
    }
    return {
        Message(21, 1, {Testing::PeerRecord(completed)}),
        Message(21, 2, {Testing::PeerRecord(inProgress)}),
        Message(34, 86,
                {Testing::PeerRecord(leagueItems), Testing::PeerRecord(STBroochList{}),
                 Testing::PeerRecord(STSocketList{})}),
    };
}

void BM_WorldEntryBurstThroughTheDispatcher(benchmark::State& state)
{
    const Testing::CharacterTables tables{{}};
    CObjectMng objects;
    objects.CreateStandAlonePlayer(hkvVec3(), "Me");
    PlayScene scene;
    const std::vector<ReceivedMessage> burst = WorldEntryBurst();
    size_t bytes = 0;
    for (const ReceivedMessage& message : burst)
        bytes += message.payload.size();
    for (auto _ : state)
    {
        for (const ReceivedMessage& message : burst)
        {
            const uint16_t total = static_cast<uint16_t>(XPacket::kHeaderSize + message.payload.size());
            const std::array<uint8_t, 5> header = {2, 0, static_cast<uint8_t>(total & 0xFF),
                                                   static_cast<uint8_t>(total >> 8), 1};
            XPacket packet;
            packet.InitFromReceived(header.data(), message.payload.data(), message.payload.size());
            scene.DispatchPacket(packet);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["messages"] = static_cast<double>(burst.size());
    objects.DestroyMyPlayer();
    Vision::Game.FreeRemovedEntities();
}
BENCHMARK(BM_WorldEntryBurstThroughTheDispatcher)->Unit(benchmark::kMicrosecond);
} // namespace
