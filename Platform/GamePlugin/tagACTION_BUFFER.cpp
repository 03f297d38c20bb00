/*
 * Packs values one after another into an entry's fixed argument block and takes them out again.
 * The typed appenders and readers go through Append and Read, which share the one position
 * nLength, so it has to go back to 0 between filling and reading. No type is stored with a value:
 * a reader must ask for the same types in the same order as they were appended.
 */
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
    // The position is tested first so that the subtraction cannot go below zero. With capacity 512
    // and nLength 510, two bytes still fit and four are refused.
    if (nLength > UsableCapacity(nCapacity) || size > UsableCapacity(nCapacity) - nLength)
        return false;
    std::memcpy(aArgs + nLength, bytes, size);
    nLength = static_cast<uint16_t>(nLength + size);
    return true;
}

bool tagACTION_BUFFER::Read(void* bytes, uint16_t size)
{
    // The limit is the capacity, not the number of bytes appended: while reading, nLength no
    // longer holds that number.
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

bool tagACTION_BUFFER::AppendFloat(float value)
{
    return Append(&value, sizeof value);
}

bool tagACTION_BUFFER::AppendString(const std::string& text)
{
    if (text.size() > static_cast<size_t>(INT16_MAX)) return false;
    const auto size = static_cast<uint16_t>(text.size());
    // Length and text are tested together, so that a text that does not fit leaves no lone length
    // behind. An empty entry of 512 bytes takes at most 510 bytes of text.
    if (nLength > UsableCapacity(nCapacity) || sizeof(int16_t) + size > static_cast<size_t>(UsableCapacity(nCapacity) - nLength))
        return false;
    AppendInt16(static_cast<int16_t>(size));
    return Append(text.data(), size);
}

bool tagACTION_BUFFER::ReadFloat(float& value)
{
    return Read(&value, sizeof value);
}

std::string tagACTION_BUFFER::ReadString()
{
    int16_t length = 0;
    // The length is signed, so a negative one has to be refused before it is turned into a size.
    if (!ReadInt16(length) || length <= 0 || static_cast<int32_t>(length) >= static_cast<int32_t>(nCapacity)) return {};
    std::string text(static_cast<size_t>(length), '\0');
    if (!Read(text.data(), static_cast<uint16_t>(length))) return {};
    return text;
}

// The capacity also returns to 512, and the argument bytes are zeroed.
void tagACTION_BUFFER::Reset()
{
    *this = tagACTION_BUFFER{};
}
