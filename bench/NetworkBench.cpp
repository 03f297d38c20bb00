// Encode and decode of typical requests, what a request costs through its sender (time and heap blocks), and
// the receive path from the socket to the main thread's dispatch over loopback.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/CScrambleKeyTable.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/RemoteSnapshotObserver.h"
#include "GameClient/Network/XOverLab.h"
#include "GameClient/Network/XPacket.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "bench/HeapCount.h"
#include "tests/Support/ProtocolPeer.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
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

// The server's side of a burst: a thread of its own writes it, as a server writes whatever the client is doing, so
// that the receiving side's work (the raw reader's walk, the client's dispatch on the main thread) can overlap the
// write on both sides alike. A blocking write from the measuring thread itself would let the raw reader's walk
// overlap it while the client's dispatch, which runs on that thread, waited for the whole burst to be written.
class BurstSender
{
public:
    BurstSender() : m_thread([this] { Run(); }) {}
    ~BurstSender()
    {
        {
            std::lock_guard guard(m_lock);
            m_stop = true;
        }
        m_ready.notify_one();
        m_thread.join();
    }
    // Starts writing the burst to the peer's connection and returns at once; the write before must be done.
    void Start(Testing::ProtocolPeer& peer, const std::vector<uint8_t>& burst)
    {
        {
            std::lock_guard guard(m_lock);
            m_peer = &peer;
            m_burst = &burst;
        }
        m_ready.notify_one();
    }
    void WaitDone()
    {
        std::unique_lock guard(m_lock);
        m_ready.wait(guard, [this] { return m_peer == nullptr; });
    }

private:
    void Run()
    {
        std::unique_lock guard(m_lock);
        for (;;)
        {
            m_ready.wait(guard, [this] { return m_stop || m_peer != nullptr; });
            if (m_stop)
                return;
            guard.unlock();
            if (!m_peer->SendRaw(*m_burst))
                std::abort();
            guard.lock();
            m_peer = nullptr;
            m_ready.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_ready;
    Testing::ProtocolPeer* m_peer = nullptr;
    const std::vector<uint8_t>* m_burst = nullptr;
    bool m_stop = false;
    std::thread m_thread;
};

// The limit the receive path is measured against: the same bytes over loopback TCP into a thread that only
// walks the framing (each message's length field), with no copy, unscrambling, parsing or dispatch. It reads
// up to as much at once as the client's receives do.
class RawFramingReader
{
public:
    explicit RawFramingReader(uint16_t port)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            std::abort();
        m_thread = std::thread([this] { Run(); });
    }
    ~RawFramingReader()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        ::close(m_socket);
    }
    size_t Count() const { return m_count.load(std::memory_order_acquire); }

private:
    void Run()
    {
        std::vector<uint8_t> buffer(XOverLab::kDataSize);
        size_t held = 0;
        for (;;)
        {
            const ssize_t got = ::recv(m_socket, buffer.data() + held, buffer.size() - held, 0);
            if (got <= 0)
                return;
            held += static_cast<size_t>(got);
            size_t offset = 0, messages = 0;
            while (held - offset >= XPacket::kHeaderSize)
            {
                const size_t length = buffer[offset + 2] | (buffer[offset + 3] << 8);
                if (length < XPacket::kHeaderSize || length > held - offset)
                    break;
                offset += length;
                ++messages;
            }
            std::memmove(buffer.data(), buffer.data() + offset, held - offset);
            held -= offset;
            m_count.fetch_add(messages, std::memory_order_release);
        }
    }

    int m_socket = -1;
    std::atomic<size_t> m_count{0};
    std::thread m_thread;
};

// The client's receive path from the peer's write to the scene's dispatch.
class ClientReceiver
{
public:
    ClientReceiver()
    {
        RemoteSnapshot::GetInstance().Attach(&m_scene);
        m_socket->Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort, 0);
        m_socket->Connect("127.0.0.1", m_peer.Port());
        while (!m_socket->IsConnected())
            m_socket->Process();
        m_peer.WaitForConnection();
    }
    ~ClientReceiver()
    {
        m_socket->Shutdown(0);
        RemoteSnapshot::GetInstance().Detach(&m_scene);
    }
    Testing::ProtocolPeer& Peer() { return m_peer; }
    void Receive(BurstSender& sender, const std::vector<uint8_t>& burst, size_t messages)
    {
        const size_t target = m_scene.count + messages;
        sender.Start(m_peer, burst);
        // The waiting gives the processor up between steps as the raw reader's wait does, so that neither side
        // takes the receiving thread's core by spinning on its lock.
        while (m_scene.count < target)
        {
            m_socket->Process();
            std::this_thread::yield();
        }
    }

private:
    Testing::ProtocolPeer m_peer;
    CountingScene m_scene;
    std::unique_ptr<CQMSocket> m_socket = std::make_unique<CQMSocket>();
};

std::vector<uint8_t> Burst(Testing::ProtocolPeer& peer, size_t messageSize, size_t messages)
{
    std::vector<uint8_t> burst;
    const std::vector<uint8_t> fields(messageSize - XPacket::kHeaderSize - 2, 0x42);
    const std::vector<uint8_t> frame = peer.Frame(4, 1, fields);
    for (size_t i = 0; i < messages; ++i)
        burst.insert(burst.end(), frame.begin(), frame.end());
    return burst;
}

// Messages of the given size (header included) in bursts of 256 KB, each burst written by the same sending thread
// once to the client and once to the raw framing reader, so that the ratio compares the two under the same load of
// the machine and the same sending arrangement.
void BM_ReceivePath(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const size_t messageSize = static_cast<size_t>(state.range(0));
    const size_t perBurst = std::max<size_t>(1, 256 * 1024 / messageSize);
    ClientReceiver client;
    const std::vector<uint8_t> burst = Burst(client.Peer(), messageSize, perBurst);
    Testing::ProtocolPeer rawPeer;
    RawFramingReader raw(rawPeer.Port());
    rawPeer.WaitForConnection();
    BurstSender sender;
    Clock::duration clientTime{}, rawTime{};
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        client.Receive(sender, burst, perBurst);
        const Clock::time_point between = Clock::now();
        sender.WaitDone();
        const Clock::time_point rawStart = Clock::now();
        const size_t target = raw.Count() + perBurst;
        sender.Start(rawPeer, burst);
        while (raw.Count() < target)
            std::this_thread::yield();
        const Clock::time_point end = Clock::now();
        sender.WaitDone();
        clientTime += between - start;
        rawTime += end - rawStart;
    }
    const double messages = static_cast<double>(state.iterations() * perBurst);
    const double clientSeconds = std::chrono::duration<double>(clientTime).count();
    const double rawSeconds = std::chrono::duration<double>(rawTime).count();
    state.counters["client_msg_per_s"] = messages / clientSeconds;
    state.counters["loopback_msg_per_s"] = messages / rawSeconds;
    state.counters["ratio_percent"] = 100.0 * rawSeconds / clientSeconds;
}
BENCHMARK(BM_ReceivePath)->Arg(100)->Arg(4096)->UseRealTime();
} // namespace
