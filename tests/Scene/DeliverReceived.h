#pragma once
// Offers a received message to the remote snapshot's observers as the network would: the payload (main and sub
// bytes first, then the fields) behind a received header of its length, current while they are told.
#include "GameClient/Network/RemoteSnapshot.h"
#include "GameClient/Network/XPacket.h"

#include <array>
#include <cstdint>
#include <span>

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
} // namespace Testing
