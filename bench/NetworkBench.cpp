// Encode and decode of typical requests, what a request costs through its sender (time and heap blocks), and
// the receive path from the socket to the main thread's dispatch over loopback.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/CScrambleKeyTable.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XPacket.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "bench/HeapCount.h"
#include "tests/Support/ProtocolPeer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace
{
// A movement request: ids, a position, a direction and a motion name, as the movement senders write them.
void WriteMove(XPacket& packet)
{
    packet.WriteInt(1234567);
    packet.WriteInt64(0x0001000200030004ull);
    packet.WriteFloat(101.5f);
    packet.WriteFloat(-20.25f);
    packet.WriteFloat(3.0f);
    packet.WriteFloat(0.7071f);
    packet.WriteByte(3);
    packet.WriteWString(u"Run_Forward");
}

void BM_EncodeRequest(benchmark::State& state)
{
    const CScrambleKeyTable keys;
    std::vector<uint8_t> wire(XPacket::kMaxWireLength);
    auto packet = std::make_unique<XPacket>(5, 3);
    for (auto _ : state)
    {
        new (packet.get()) XPacket(5, 3);
        WriteMove(*packet);
        uint16_t length = 0;
        packet->EncodeScrambled(keys, wire.data(), wire.size(), length);
        benchmark::DoNotOptimize(wire.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeRequest);

void BM_DecodeRequest(benchmark::State& state)
{
    const CScrambleKeyTable keys;
    auto built = std::make_unique<XPacket>(5, 3);
    WriteMove(*built);
    std::vector<uint8_t> wire(XPacket::kMaxWireLength);
    uint16_t length = 0;
    built->EncodeScrambled(keys, wire.data(), wire.size(), length);
    std::vector<uint8_t> copy(length);
    auto packet = std::make_unique<XPacket>();
    for (auto _ : state)
    {
        std::copy(wire.begin(), wire.begin() + length, copy.begin());
        keys.Apply(copy[0], copy.data() + XPacket::kHeaderSize, length - XPacket::kHeaderSize);
        packet->InitFromReceived(copy.data(), copy.data() + XPacket::kHeaderSize, length - XPacket::kHeaderSize);
        int64_t sum = packet->ReadInt() + packet->ReadInt64();
        sum +=
            static_cast<int64_t>(packet->ReadFloat() + packet->ReadFloat() + packet->ReadFloat() + packet->ReadFloat());
        sum += packet->ReadByte();
        char16_t motion[32];
        packet->ReadWString(motion, 31);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(motion);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeRequest);

void CountAllocations(benchmark::State& state, size_t before)
{
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(Bench::ThreadHeapAllocations() - before),
                                                       benchmark::Counter::kAvgIterations);
}

// The local player's position report (5,3) through its sender, as it goes out many times a second: the row's
// guards, the packet, the log decision (nothing is logged at the usual level) and the hand-over. The socket is
// not connected, so the transport adds nothing and the figure is the request's own.
void BM_PositionReportRequest(benchmark::State& state)
{
    CDebugLog::GetInstance()->SetNormalLogLv(2);
    auto socket = std::make_unique<CQMSocket>();
    CMoverEx mover;
    socket->SendMovePosition(mover);
    const size_t before = Bench::ThreadHeapAllocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(socket->SendMovePosition(mover));
    CountAllocations(state, before);
}
BENCHMARK(BM_PositionReportRequest);

// The same packet built bare, the floor that the sender's own work is measured against.
void BM_PositionReportPacket(benchmark::State& state)
{
    const STMovePositionInfo position{1234567, 0x0001000200030004ll, {101.5f, -20.25f, 3.0f}, 0.7071f, 0.1f};
    auto packet = std::make_unique<XPacket>(5, 3);
    const size_t before = Bench::ThreadHeapAllocations();
    for (auto _ : state)
    {
        new (packet.get()) XPacket(5, 3);
        *packet << position;
        benchmark::DoNotOptimize(packet->GetPayload());
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_PositionReportPacket);

class CountingScene : public RemoteSnapshotObserver
{
public:
    void OnPacketError(IRemoteSnapshot&, uint16_t) override {}
    bool OnPacket(IRemoteSnapshot&, uint8_t, const RemoteSnapshotCommand&) override
    {
        ++count;
        return true;
    }
    size_t count = 0;
};

// Messages of the given size (header included) in bursts of 256 KB, from the peer's write to the scene.
void BM_ReceivePath(benchmark::State& state)
{
    const size_t messageSize = static_cast<size_t>(state.range(0));
    const size_t perBurst = std::max<size_t>(1, 256 * 1024 / messageSize);
    Testing::ProtocolPeer peer;
    CountingScene scene;
    RemoteSnapshot::GetInstance().Attach(&scene);
    auto socket = std::make_unique<CQMSocket>();
    socket->Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 0);
    socket->Connect("127.0.0.1", peer.Port());
    while (!socket->IsConnected())
        socket->Process();
    peer.WaitForConnection();
    std::vector<uint8_t> burst;
    const std::vector<uint8_t> fields(messageSize - XPacket::kHeaderSize - 2, 0x42);
    for (size_t i = 0; i < perBurst; ++i)
    {
        const std::vector<uint8_t> frame = peer.Frame(4, 1, fields);
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    for (auto _ : state)
    {
        const size_t target = scene.count + perBurst;
        peer.SendRaw(burst);
        while (scene.count < target)
            socket->Process();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * perBurst));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * burst.size()));
    socket->Shutdown(0);
    RemoteSnapshot::GetInstance().Detach(&scene);
}
BENCHMARK(BM_ReceivePath)->Arg(100)->Arg(4096)->UseRealTime();
} // namespace
