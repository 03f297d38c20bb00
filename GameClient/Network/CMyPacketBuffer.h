#pragma once
// Copies of messages to be dispatched like received ones after a delay, held in ascending order of delay.
// At most 100 are held; a push into a full buffer loses the copy with the largest delay.
#include <cstddef>
#include <cstdint>
#include <memory>

class CQMSocket;
class XPacket;

class CMyPacketBuffer
{
public:
    static constexpr size_t kSlotCount = 150;
    static constexpr uint8_t kMaxHeld = 100;
    static constexpr size_t kCopySize = 4096;
    static constexpr size_t kMarkOffset = 11; // payload offset 6 of the copy

    struct Slot
    {
        float delay = 0.0f; // seconds left
        uint8_t copy[kCopySize] = {};
        const uint8_t* GetHeader() const { return copy; }
    };

    CMyPacketBuffer();
    virtual ~CMyPacketBuffer();
    CMyPacketBuffer(const CMyPacketBuffer&) = delete;
    CMyPacketBuffer& operator=(const CMyPacketBuffer&) = delete;

    // False (and nothing held) when the message's wire image does not fit a copy, or when the buffer is full
    // and the new copy has the largest delay.
    bool Push(XPacket& packet, uint8_t mark, float delay);
    // The head copy, taken out; valid until the next push. Null when nothing is held.
    Slot* Pop();
    // Ages every copy and dispatches those whose delay fell below 0, in order, through the socket.
    void Update(float seconds, CQMSocket& socket);

    uint8_t GetCount() const { return m_count; }
    // The delay of the i-th held copy from the head.
    float GetDelay(size_t index) const;

private:
    Slot& At(size_t index) { return m_slots[(m_head + index) % kSlotCount]; }
    const Slot& At(size_t index) const { return m_slots[(m_head + index) % kSlotCount]; }

    std::unique_ptr<Slot[]> m_slots;
    std::unique_ptr<XPacket> m_dispatch; // the received picture of the copy being dispatched
    uint8_t m_head = 0;
    uint8_t m_count = 0;
};
