#include "GameClient/Network/CMyPacketBuffer.h"

#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/XPacket.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstring>

CMyPacketBuffer::CMyPacketBuffer()
    : m_slots(std::make_unique<Slot[]>(kSlotCount)), m_dispatch(std::make_unique<XPacket>())
{
}

CMyPacketBuffer::~CMyPacketBuffer() = default;

float CMyPacketBuffer::GetDelay(size_t index) const
{
    return index < m_count ? At(index).delay : 0.0f;
}

bool CMyPacketBuffer::Push(XPacket& packet, uint8_t mark, float delay)
{
    if (XPacket::kHeaderSize + packet.GetPayloadLength() > kCopySize)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMyPacketBuffer::Push>> Message too long (%x / %x : %d)",
                                          packet.GetMainCmd(), packet.GetSubCmd(),
                                          static_cast<int32_t>(packet.GetPayloadLength()));
        return false;
    }
    size_t insert = 0;
    while (insert < m_count && At(insert).delay <= delay)
        ++insert;
    if (insert >= kMaxHeld)
        return false; // full, and the new copy is the one with the largest delay
    // The copy at the end falls outside the count when the buffer is full.
    const size_t last = m_count < kMaxHeld ? m_count : kMaxHeld - 1;
    for (size_t i = last; i > insert; --i)
        At(i) = At(i - 1);
    if (m_count < kMaxHeld)
        ++m_count;
    Slot& slot = At(insert);
    slot.delay = delay;
    uint16_t length = 0;
    packet.Encode(slot.copy, kCopySize, length);
    slot.copy[kMarkOffset] = mark;
    return true;
}

CMyPacketBuffer::Slot* CMyPacketBuffer::Pop()
{
    if (m_count == 0)
        return nullptr;
    Slot* slot = &At(0);
    slot->delay = 0.0f;
    m_head = static_cast<uint8_t>((m_head + 1) % kSlotCount);
    --m_count;
    return slot;
}

void CMyPacketBuffer::Update(float seconds, CQMSocket& socket)
{
    for (size_t i = 0; i < m_count; ++i)
        At(i).delay -= seconds;
    while (m_count > 0 && At(0).delay < 0.0f)
    {
        const Slot* slot = Pop();
        const uint8_t* header = slot->GetHeader();
        const size_t total = XPacket::WireLengthAt(header);
        m_dispatch->InitFromReceived(header, header + XPacket::kHeaderSize, total - XPacket::kHeaderSize);
        socket.OnPacket(*m_dispatch);
    }
}
