#pragma once
// Offers a received message to the remote snapshot's observers as the network would: the payload (main and sub
// bytes first, then the fields) behind a received header of its length, current while they are told; and a
// payload written as the record its handler reads, or field by field.
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"
#include "tests/Support/PeerRecord.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace Testing
{
inline void DeliverReceived(uint8_t main, uint8_t sub, std::span<const uint8_t> payload)
{
    const uint16_t total = static_cast<uint16_t>(XPacket::kHeaderSize + payload.size());
    const std::array<uint8_t, 5> header = {2, 0, static_cast<uint8_t>(total & 0xFF), static_cast<uint8_t>(total >> 8),
                                           1};
    XPacket packet;
    packet.InitFromReceived(header.data(), payload.data(), payload.size());
    RemoteSnapshot& hub = RemoteSnapshot::GetInstance();
    hub.SetCurrentPacket(&packet);
    hub.Notify(main, sub);
    hub.SetCurrentPacket(nullptr);
}
// A received payload: main and sub, then the fields little-endian by their widths.
class Payload
{
public:
    Payload(uint8_t main, uint8_t sub) : m_main(main), m_sub(sub), m_bytes{main, sub} {}
    // The message's record, as the server writes it.
    template <MessageRecord T> Payload(uint8_t main, uint8_t sub, const T& record) : Payload(main, sub)
    {
        const PeerFields fields = PeerRecord(record);
        m_bytes.insert(m_bytes.end(), fields.Data().begin(), fields.Data().end());
    }
    template <class T> Payload& Put(T value)
    {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        m_bytes.insert(m_bytes.end(), raw, raw + sizeof(T));
        return *this;
    }
    // A further record after the fields so far (a list's entries, say).
    template <MessageRecord T> Payload& Append(const T& record)
    {
        const PeerFields fields = PeerRecord(record);
        m_bytes.insert(m_bytes.end(), fields.Data().begin(), fields.Data().end());
        return *this;
    }
    // The last field cut by one byte: a message that ends short.
    Payload& Short()
    {
        m_bytes.pop_back();
        return *this;
    }
    void Deliver() const { DeliverReceived(m_main, m_sub, m_bytes); }

private:
    uint8_t m_main;
    uint8_t m_sub;
    std::vector<uint8_t> m_bytes;
};
} // namespace Testing
