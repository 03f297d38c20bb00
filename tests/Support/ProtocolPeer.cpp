/*
 * Plays the server end of the game protocol with one background thread, steered from the test's
 * thread. Run polls a wake pipe, the listener and the connection; ReadFrom appends bytes to
 * m_pending, and FrameReceived cuts them into messages, records them and calls the scripted
 * handlers. Sending goes from PeerFields through Frame to SendRaw, on either thread. m_lock guards
 * the connection, the records and the handler tables, and m_changed signals connects, closes and
 * arrivals to the Wait methods. Where both locks are held, m_sendLock is taken before m_lock, and
 * new code must keep that order.
 */
#include "tests/Support/ProtocolPeer.h"

#include "GameClient/Network/CProtocolSettings.h"
#include "GameClient/Network/CScrambleKeyTable.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Testing
{
PeerSettings PeerSettings::From(const CProtocolSettings& settings)
{
    PeerSettings peer;
    // The order of the entries matters: a key's position here is the key index that the frame
    // header carries.
    for (const auto& entry : settings.GetKeys().GetEntries())
        peer.keys.push_back(entry);
    peer.keepAlivePattern = settings.GetKeepAlivePattern();
    peer.keepAliveSlots = settings.GetKeepAliveSlots();
    return peer;
}

// Copies the settings as they are at the call, so a later change to them does not reach a peer
// already built.
PeerSettings PeerSettings::Default()
{
    return From(CProtocolSettings::GetInstance());
}

// Writes the low `size` bytes, lowest first: Put(0x1234, 2) appends 0x34, then 0x12.
void PeerFields::Put(uint64_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        m_data.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

PeerFields& PeerFields::U8(uint8_t value)
{
    Put(value, 1);
    return *this;
}

PeerFields& PeerFields::U16(uint16_t value)
{
    Put(value, 2);
    return *this;
}

PeerFields& PeerFields::U32(uint32_t value)
{
    Put(value, 4);
    return *this;
}

PeerFields& PeerFields::U64(uint64_t value)
{
    Put(value, 8);
    return *this;
}

PeerFields& PeerFields::F32(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    Put(bits, 4);
    return *this;
}

PeerFields& PeerFields::Str(std::string_view text)
{
    Put(text.size(), 2);
    m_data.insert(m_data.end(), text.begin(), text.end());
    return *this;
}

PeerFields& PeerFields::WStr(std::u16string_view text)
{
    // The count is in bytes and includes the closing zero byte, so it is odd: two characters give
    // 2 × 2 + 1 = 5.
    Put(2 * text.size() + 1, 2);
    for (char16_t c : text)
        Put(c, 2);
    Put(0, 1);
    return *this;
}

PeerFields& PeerFields::Raw(const std::vector<uint8_t>& bytes)
{
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    return *this;
}

// A short read also moves to the end, so later reads of a number fail too instead of picking up
// bytes from the middle of a field.
uint64_t PeerReader::Get(size_t size)
{
    if (Remaining() < size)
    {
        m_ok = false;
        m_position = m_data.size();
        return 0;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint64_t>(m_data[m_position + i]) << (8 * i);
    m_position += size;
    return value;
}

std::string PeerReader::Str()
{
    // If the count itself is cut short, U16 gives 0 and has already cleared m_ok, so the empty
    // text returned still counts as a failed read.
    const size_t size = U16();
    if (Remaining() < size)
    {
        m_ok = false;
        return {};
    }
    std::string text(m_data.begin() + m_position, m_data.begin() + m_position + size);
    m_position += size;
    return text;
}

std::u16string PeerReader::WStr()
{
    const size_t size = U16();
    // An even count cannot hold whole characters plus the single zero byte, so it is refused
    // before any character is read.
    if (Remaining() < size || size % 2 != 1)
    {
        m_ok = false;
        return {};
    }
    std::u16string text;
    // With a count of 5 the loop takes the pairs at 0 and 2 and stops before the closing byte at
    // 4, which the position then skips.
    for (size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<char16_t>(m_data[m_position + i] | (m_data[m_position + i + 1] << 8));
    m_position += size;
    return text;
}

std::vector<uint8_t> PeerMessage::Fields() const
{
    return payload.size() > 2 ? std::vector<uint8_t>(payload.begin() + 2, payload.end()) : std::vector<uint8_t>{};
}

ProtocolPeer::ProtocolPeer(PeerSettings settings) : m_settings(std::move(settings))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, so that
    // Port() can tell the client.
    address.sin_port = 0;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(m_listener, 8);
    socklen_t size = sizeof(address);
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    [[maybe_unused]] const int piped = ::pipe2(m_wake, O_CLOEXEC);
    // Started last, because Run uses the listener and the wake pipe as soon as it begins.
    m_thread = std::thread([this] { Run(); });
}

// The byte in the pipe ends the endless poll in Run. The descriptors are closed only after the
// join, when the thread can no longer be using them.
ProtocolPeer::~ProtocolPeer()
{
    const char stop = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &stop, 1);
    m_thread.join();
    {
        std::lock_guard guard(m_lock);
        CloseConnectionLocked();
    }
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

bool ProtocolPeer::Scramble(uint8_t keyIndex, uint8_t* data, size_t size) const
{
    if (keyIndex >= m_settings.keys.size())
        return false;
    const auto& key = m_settings.keys[keyIndex];
    // XOR with the first three bytes of the key in turn, counted from the start of the payload.
    // Applying it twice restores the data, so one method serves both directions.
    for (size_t i = 0; i < size; ++i)
        data[i] ^= key[i % 3];
    return true;
}

std::vector<uint8_t> ProtocolPeer::Frame(uint8_t main, uint8_t sub, const std::vector<uint8_t>& fields,
                                         uint8_t keyIndex) const
{
    // The length covers the 5 header bytes, main, sub and the fields: 3 field bytes give 10, sent
    // as 10, 0. Only what follows the header is scrambled, so the receiver can read the key index
    // and the length first.
    const size_t total = 5 + 2 + fields.size();
    std::vector<uint8_t> wire = {keyIndex, 0, static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8), 1,
                                 main, sub};
    wire.insert(wire.end(), fields.begin(), fields.end());
    Scramble(keyIndex, wire.data() + 5, wire.size() - 5);
    return wire;
}

bool ProtocolPeer::Send(uint8_t main, uint8_t sub, const PeerFields& fields, uint8_t keyIndex)
{
    return SendRaw(Frame(main, sub, fields.Data(), keyIndex));
}

bool ProtocolPeer::SendRaw(const std::vector<uint8_t>& bytes)
{
    // Held for the whole write, so that frames from the test and from a handler do not mix, and so
    // that the peer's thread cannot close the descriptor in the middle of a send.
    std::lock_guard sendGuard(m_sendLock);
    int connection = -1;
    {
        std::lock_guard guard(m_lock);
        connection = m_connection;
    }
    size_t done = 0;
    while (connection >= 0 && done < bytes.size())
    {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone away into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t sent = ::send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        done += static_cast<size_t>(sent);
    }
    return connection >= 0;
}

// Only shuts the socket down. The peer's thread then reads the end of the stream and does the
// closing, so m_connection stays set until that happens; WaitForDisconnect waits for it.
void ProtocolPeer::DropConnection()
{
    std::lock_guard guard(m_lock);
    if (m_connection >= 0)
        ::shutdown(m_connection, SHUT_RDWR);
}

// The caller holds m_lock. Unframed bytes go with the connection, since half a frame from the old
// client would misalign the new client's stream; messages already recorded stay.
void ProtocolPeer::CloseConnectionLocked()
{
    if (m_connection >= 0)
        ::close(m_connection);
    m_connection = -1;
    m_pending.clear();
    m_changed.notify_all();
}

void ProtocolPeer::Run()
{
    for (;;)
    {
        int connection = -1;
        {
            std::lock_guard guard(m_lock);
            connection = m_connection;
        }
        pollfd waiting[3] = {{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}, {connection, POLLIN, 0}};
        // Without a connection the third entry is left out. The connection is read again on each
        // pass, so a client accepted in one pass is polled from the next.
        const int ready = ::poll(waiting, connection >= 0 ? 3 : 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || waiting[0].revents)
            return;
        if (waiting[1].revents & POLLIN)
            Accept();
        if (connection >= 0 && waiting[2].revents)
        {
            if (!ReadFrom(connection))
            {
                std::lock_guard sendGuard(m_sendLock);
                std::lock_guard guard(m_lock);
                // Accept may have replaced this connection earlier in the same pass; the new one
                // must not be closed for the old one's failure.
                if (m_connection == connection)
                    CloseConnectionLocked();
            }
        }
    }
}

void ProtocolPeer::Accept()
{
    const int accepted = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0)
        return;
    // Waits for a send in progress to finish before the old descriptor is closed.
    std::lock_guard sendGuard(m_sendLock);
    std::lock_guard guard(m_lock);
    CloseConnectionLocked();
    m_connection = accepted;
    ++m_connections;
    m_changed.notify_all();
}

bool ProtocolPeer::ReadFrom(int connection)
{
    uint8_t buffer[65536];
    const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
    if (got <= 0)
        return false;
    {
        std::lock_guard guard(m_lock);
        if (m_connection != connection)
            return true;
        m_pending.insert(m_pending.end(), buffer, buffer + got);
    }
    FrameReceived();
    return true;
}

// One read may hold several frames or part of one. Whole frames are consumed, and an incomplete
// tail stays in m_pending for the next read: of 25 bytes holding frames of 10 and 20, the first is
// taken and 15 bytes wait.
void ProtocolPeer::FrameReceived()
{
    std::vector<std::pair<Handler, PeerMessage>> calls;
    {
        std::lock_guard guard(m_lock);
        size_t offset = 0;
        while (m_pending.size() - offset >= 5)
        {
            const uint8_t* header = m_pending.data() + offset;
            const size_t length = header[2] | (header[3] << 8);
            if (length < 5 || header[0] >= m_settings.keys.size())
            {
                // Nothing in the stream marks where the next frame starts, so after a bad header
                // all remaining bytes are counted as errors and dropped.
                m_protocolErrors += m_pending.size() - offset;
                offset = m_pending.size();
                break;
            }
            if (length > m_pending.size() - offset)
                break;
            PeerMessage message;
            std::memcpy(message.header.data(), header, 5);
            message.payload.assign(header + 5, header + length);
            Scramble(header[0], message.payload.data(), message.payload.size());
            // The first step is queued ahead of the handler, which fixes their order. Both are
            // looked up now, so a handler installed by another one in this batch applies only from
            // the next read.
            const auto first = m_firstSteps.find({message.Main(), message.Sub()});
            if (first != m_firstSteps.end())
                calls.emplace_back(first->second, message);
            const auto handler = m_handlers.find({message.Main(), message.Sub()});
            if (handler != m_handlers.end())
                calls.emplace_back(handler->second, message);
            m_received.push_back(std::move(message));
            offset += length;
        }
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(offset));
        m_changed.notify_all();
    }
    // Called without m_lock, because handlers may send, install handlers or read the records, all
    // of which take it. A waiting test may therefore see a message before its handler has
    // finished.
    for (auto& [handler, message] : calls)
        handler(message, *this);
}

// The predicate runs with m_lock held, so it must read the members directly and not call methods
// that lock. On timeout the result is what the predicate says at that moment.
template <class Predicate>
bool ProtocolPeer::WaitUntil(Milliseconds timeout, Predicate predicate) const
{
    std::unique_lock guard(m_lock);
    return m_changed.wait_for(guard, timeout, predicate);
}

bool ProtocolPeer::WaitForConnection(Milliseconds timeout)
{
    return WaitUntil(timeout, [this] { return m_connection >= 0; });
}

bool ProtocolPeer::WaitForConnectionCount(int count, Milliseconds timeout)
{
    // The count runs over the peer's whole life, so 2 waits for a client that has connected again.
    return WaitUntil(timeout, [this, count] { return m_connections >= count && m_connection >= 0; });
}

bool ProtocolPeer::WaitForDisconnect(Milliseconds timeout)
{
    return WaitUntil(timeout, [this] { return m_connection < 0; });
}

bool ProtocolPeer::IsConnected() const
{
    std::lock_guard guard(m_lock);
    return m_connection >= 0;
}

int ProtocolPeer::ConnectionCount() const
{
    std::lock_guard guard(m_lock);
    return m_connections;
}

std::vector<PeerMessage> ProtocolPeer::Received() const
{
    std::lock_guard guard(m_lock);
    return m_received;
}

bool ProtocolPeer::WaitForMessages(size_t count, Milliseconds timeout)
{
    return WaitUntil(timeout, [this, count] { return m_received.size() >= count; });
}

// Searches everything recorded since the last ClearReceived and returns the oldest match, at once
// if it has already arrived; empty on timeout.
std::optional<PeerMessage> ProtocolPeer::WaitFor(uint8_t main, uint8_t sub, Milliseconds timeout)
{
    std::optional<PeerMessage> found;
    WaitUntil(timeout, [&] {
        for (const PeerMessage& message : m_received)
        {
            if (message.Main() == main && message.Sub() == sub)
            {
                found = message;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<PeerMessage> ProtocolPeer::ReceivedOf(uint8_t main, uint8_t sub) const
{
    std::vector<PeerMessage> found;
    for (const PeerMessage& message : Received())
    {
        if (message.Main() == main && message.Sub() == sub)
            found.push_back(message);
    }
    return found;
}

void ProtocolPeer::ClearReceived()
{
    std::lock_guard guard(m_lock);
    m_received.clear();
}

size_t ProtocolPeer::ProtocolErrors() const
{
    std::lock_guard guard(m_lock);
    return m_protocolErrors;
}

void ProtocolPeer::OnMessage(uint8_t main, uint8_t sub, Handler handler)
{
    std::lock_guard guard(m_lock);
    m_handlers[{main, sub}] = std::move(handler);
}

void ProtocolPeer::FirstOnMessage(uint8_t main, uint8_t sub, Handler handler)
{
    std::lock_guard guard(m_lock);
    m_firstSteps[{main, sub}] = std::move(handler);
}

void ProtocolPeer::ShareWithHandlers() const
{
    std::lock_guard guard(m_lock);
}

void ProtocolPeer::EchoHeartbeats(Handler afterEcho)
{
    // Takes the handler place for (1,6), replacing one a test set there; a first step for it still
    // runs before the echo.
    OnMessage(1, 6,
              [afterEcho = std::move(afterEcho)](const PeerMessage& message, ProtocolPeer& peer)
              {
                  peer.Send(1, 6, PeerFields().U64(message.Reader().U64()));
                  if (afterEcho) afterEcho(message, peer);
              });
}

std::string ProtocolPeer::KeepAliveDigest(int32_t number) const
{
    // The pattern with the decimal digits of the number, zero-padded to 9, in the slots; cut at the first 0.
    std::string digits = std::to_string(number).substr(0, 9);
    // The padding is the zero byte, not the character '0'. For 42 the first two slots get '4' and
    // '2' and the other seven get zero bytes, so the text ends at the earliest of those. Longer
    // numbers keep their first nine characters.
    digits.resize(9, '\0');
    std::string text = m_settings.keepAlivePattern;
    for (size_t i = 0; i < 9; ++i)
        text[m_settings.keepAliveSlots[i]] = digits[i];
    text = text.substr(0, text.find('\0'));
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < size; ++i)
    {
        std::snprintf(pair, sizeof(pair), "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}
} // namespace Testing
