#pragma once
// One delayed action of a character: a kind, a delay in seconds, up to 512 bytes of arguments written one after
// another (little-endian) and, for an action that comes from an action-data trigger, that trigger. The record is
// packed because the ring copies it whole; the program builds one on its own stack, appends it and resets it.
#include <cstdint>
#include <string>

class ActionTrigger;

#pragma pack(push, 1)
struct tagACTION_BUFFER
{
    static constexpr uint16_t kArgCapacity = 512;

    uint8_t nKind = 0;
    // The write position while the entry is filled, the read position while it runs (0 once taken from the ring).
    uint16_t nLength = 0;
    uint16_t nCapacity = kArgCapacity;
    float fDelay = 0.0f;
    uint8_t aArgs[kArgCapacity] = {};
    ActionTrigger* pTrigger = nullptr;

    // Each appender stores at the write position and advances it; false (nothing written) when the value would
    // pass the capacity.
    bool AppendByte(uint8_t value);
    bool AppendInt16(int16_t value);
    bool AppendInt32(int32_t value);
    bool AppendFloat(float value);
    // A signed 16-bit length and the bytes without a terminator; false (nothing written) when either would pass
    // the capacity or the text is longer than a length can say.
    bool AppendString(const std::string& text);

    // Each reader takes the value at the read position and advances it; false (value and position unchanged) when
    // the value would pass the capacity.
    bool ReadByte(uint8_t& value);
    bool ReadInt16(int16_t& value);
    bool ReadInt32(int32_t& value);
    bool ReadFloat(float& value);
    // The length, then that many bytes when 0 < length < capacity and they lie within the block; any other
    // length reads as empty text, the position having moved past the length only.
    std::string ReadString();

    // A block of bytes as it stands (a packed record), with the same refusals.
    bool AppendBytes(const void* bytes, uint16_t size) { return Append(bytes, size); }
    bool ReadBytes(void* bytes, uint16_t size) { return Read(bytes, size); }

    // Back to a fresh entry: kind 0, no arguments, no delay, no trigger.
    void Reset();

private:
    bool Append(const void* bytes, uint16_t size);
    bool Read(void* bytes, uint16_t size);
};
#pragma pack(pop)

static_assert(sizeof(tagACTION_BUFFER) == 1 + 2 + 2 + 4 + tagACTION_BUFFER::kArgCapacity + sizeof(ActionTrigger*));
