#pragma once
// A game server for tests: listens on loopback, accepts the client, frames and scrambles what it sends and
// unframes and unscrambles what it receives, straight from the wire format (it shares no code with the
// client's encoder, only the settings' values), records every message received and answers the ones a
// test scripts. One connection at a time; a new connection replaces the old one (a reconnecting client).
#include <array>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class CProtocolSettings;

namespace Testing
{
using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

// The protocol values the peer speaks with: the key table and the keep-alive rule.
struct PeerSettings
{
    std::vector<std::array<uint8_t, 4>> keys;
    std::string keepAlivePattern;
    std::array<uint8_t, 9> keepAliveSlots{};

    static PeerSettings From(const CProtocolSettings& settings);
    // The process's current protocol settings.
    static PeerSettings Default();
};

// Field bytes in wire encoding, written independently of the client's XPacket.
class PeerFields
{
public:
    PeerFields& U8(uint8_t value);
    PeerFields& U16(uint16_t value);
    PeerFields& U32(uint32_t value);
    PeerFields& U64(uint64_t value);
    PeerFields& F32(float value);
    // int16 byte count and the bytes.
    PeerFields& Str(std::string_view text);
    // int16 count 2 × n + 1, the UTF-16LE characters, one zero byte.
    PeerFields& WStr(std::u16string_view text);
    PeerFields& Raw(const std::vector<uint8_t>& bytes);
    const std::vector<uint8_t>& Data() const { return m_data; }

private:
    void Put(uint64_t value, size_t size);
    std::vector<uint8_t> m_data;
};

// Reads the fields of a received message; a short read gives 0 and clears Ok().
class PeerReader
{
public:
    explicit PeerReader(const std::vector<uint8_t>& fields) : m_data(fields) {}
    uint8_t U8() { return static_cast<uint8_t>(Get(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Get(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Get(4)); }
    uint64_t U64() { return Get(8); }
    float F32() { return std::bit_cast<float>(U32()); }
    std::string Str();
    std::u16string WStr();
    bool Ok() const { return m_ok; }
    size_t Remaining() const { return m_data.size() - m_position; }

private:
    uint64_t Get(size_t size);
    std::vector<uint8_t> m_data;
    size_t m_position = 0;
    bool m_ok = true;
};

struct PeerMessage
{
    std::array<uint8_t, 5> header{};
    std::vector<uint8_t> payload; // unscrambled: main, sub, fields

    uint8_t Main() const { return payload.size() > 0 ? payload[0] : 0; }
    uint8_t Sub() const { return payload.size() > 1 ? payload[1] : 0; }
    uint16_t Length() const { return static_cast<uint16_t>(header[2] | (header[3] << 8)); }
    std::vector<uint8_t> Fields() const;
    PeerReader Reader() const { return PeerReader(Fields()); }
};

class ProtocolPeer
{
public:
    using Handler = std::function<void(const PeerMessage&, ProtocolPeer&)>;

    explicit ProtocolPeer(PeerSettings settings = PeerSettings::Default());
    ~ProtocolPeer();
    ProtocolPeer(const ProtocolPeer&) = delete;
    ProtocolPeer& operator=(const ProtocolPeer&) = delete;

    uint16_t Port() const { return m_port; }
    const PeerSettings& Settings() const { return m_settings; }

    // The wire image of one message: header, then the payload scrambled with the key of keyIndex.
    std::vector<uint8_t> Frame(uint8_t main, uint8_t sub, const std::vector<uint8_t>& fields,
                               uint8_t keyIndex = 2) const;
    // Unscrambles (or scrambles) a payload in place; false when the table has no such key.
    bool Scramble(uint8_t keyIndex, uint8_t* data, size_t size) const;
    bool Send(uint8_t main, uint8_t sub, const PeerFields& fields = {}, uint8_t keyIndex = 2);
    // Bytes as they stand, in one write: several frames, part of one, or garbage.
    bool SendRaw(const std::vector<uint8_t>& bytes);
    // Closes the current connection from the server's side.
    void DropConnection();

    bool WaitForConnection(Milliseconds timeout = 5000ms);
    bool WaitForConnectionCount(int count, Milliseconds timeout = 5000ms);
    bool WaitForDisconnect(Milliseconds timeout = 5000ms);
    bool IsConnected() const;
    int ConnectionCount() const;

    std::vector<PeerMessage> Received() const;
    bool WaitForMessages(size_t count, Milliseconds timeout = 5000ms);
    std::optional<PeerMessage> WaitFor(uint8_t main, uint8_t sub, Milliseconds timeout = 5000ms);
    std::vector<PeerMessage> ReceivedOf(uint8_t main, uint8_t sub) const;
    void ClearReceived();
    // Bytes received that did not frame (a length below 5, an unknown key index).
    size_t ProtocolErrors() const;

    // Runs on the peer's thread for every message of (main, sub); it may send.
    void OnMessage(uint8_t main, uint8_t sub, Handler handler);
    // Runs on the peer's thread for every message of (main, sub) before its handler, whichever handler a test
    // installs: what the server always does at that point, such as sizing the containers before any item.
    void FirstOnMessage(uint8_t main, uint8_t sub, Handler handler);
    // What the test's thread wrote before this call, such as a server's fields that a handler reads, the handlers
    // see: they run after the peer's lock, which this takes. (The client's process and its socket order the two
    // threads too, but not where the thread sanitizer can see it.)
    void ShareWithHandlers() const;
    // Answers every heartbeat (1,6) with (1,6) carrying the same tick, then runs afterEcho when given (a road that
    // times the server's next messages by the client's heartbeats).
    void EchoHeartbeats(Handler afterEcho = {});
    // The digest a correct keep-alive reply to this number carries, by the peer's own computation.
    std::string KeepAliveDigest(int32_t number) const;

private:
    void Run();
    void Accept();
    bool ReadFrom(int connection);
    void FrameReceived();
    void CloseConnectionLocked();
    template <class Predicate>
    bool WaitUntil(Milliseconds timeout, Predicate predicate) const;

    PeerSettings m_settings;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    int m_connection = -1;
    int m_connections = 0;
    std::vector<uint8_t> m_pending; // received bytes not yet framed
    std::vector<PeerMessage> m_received;
    size_t m_protocolErrors = 0;
    std::map<std::pair<uint8_t, uint8_t>, Handler> m_handlers;
    std::map<std::pair<uint8_t, uint8_t>, Handler> m_firstSteps;
    std::mutex m_sendLock;
};
} // namespace Testing
