#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "arguments are stored little-endian as the host writes them");

namespace
{
// The capacity field is copied with the entry; the argument block never grows past its own size whatever it says.
uint16_t UsableCapacity(uint16_t capacity)
{
    return std::min<uint16_t>(capacity, tagACTION_BUFFER::kArgCapacity);
}
} // namespace

bool tagACTION_BUFFER::Append(const void* bytes, uint16_t size)
{
    if (nLength > UsableCapacity(nCapacity) || size > UsableCapacity(nCapacity) - nLength)
        return false;
    std::memcpy(aArgs + nLength, bytes, size);
    nLength = static_cast<uint16_t>(nLength + size);
    return true;
}

bool tagACTION_BUFFER::Read(void* bytes, uint16_t size)
{
    if (nLength > UsableCapacity(nCapacity) || size > UsableCapacity(nCapacity) - nLength)
        return false;
    std::memcpy(bytes, aArgs + nLength, size);
    nLength = static_cast<uint16_t>(nLength + size);
    return true;
}

bool tagACTION_BUFFER::AppendByte(uint8_t value)
{
    return Append(&value, sizeof value);
}

bool tagACTION_BUFFER::AppendInt16(int16_t value)
{
    return Append(&value, sizeof value);
}

bool tagACTION_BUFFER::AppendInt32(int32_t value)
{
    return Append(&value, sizeof value);
}

bool tagACTION_BUFFER::ReadByte(uint8_t& value)
{
    return Read(&value, sizeof value);
}

bool tagACTION_BUFFER::ReadInt16(int16_t& value)
{
    return Read(&value, sizeof value);
}

bool tagACTION_BUFFER::ReadInt32(int32_t& value)
{
    return Read(&value, sizeof value);
}

void tagACTION_BUFFER::Reset()
{
    *this = tagACTION_BUFFER{};
}
