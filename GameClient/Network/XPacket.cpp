/*
 * Builds outgoing messages in inline storage and reads incoming ones from borrowed bytes, using
 * one position and one length for both. Writes pass Reserve before they store bytes and fixed-size
 * reads pass Take before they load them, while texts are bounded by ReadTextCount. A failure sets
 * m_error and lets the caller carry on, so a run of fields needs a single check at the end. Encode
 * then puts the wire header in front of a copy of the payload, and EncodeScrambled scrambles that
 * copy.
 */
#include "GameClient/Network/XPacket.h"

#include "GameClient/Network/CScrambleKeyTable.h"
#include "GameClient/Network/Senders/RequestRow.h"

#include <algorithm>
#include <bit>
#include <cstring>

XPacket::XPacket(uint8_t main, uint8_t sub) : m_payload(m_storage), m_writable(m_storage)
{
    m_storage[0] = main;
    m_storage[1] = sub;
    m_position = 2;
    m_length = 2;
}

XPacket::XPacket() : m_payload(m_storage)
{
}

void XPacket::InitFromReceived(const uint8_t* header, const uint8_t* data, size_t dataLength)
{
    m_payload = data;
    // With no writable pointer Reserve refuses later writes, so the borrowed bytes can't be
    // changed through this packet.
    m_writable = nullptr;
    m_error = 0;
    m_length = data ? dataLength : 0;
    if (!header)
    {
        m_header = XPacketHeader{};
        m_position = 0;
        return;
    }
    m_header = XPacketHeader{header[0], header[1], WireLengthAt(header), header[4]};
    // A total below 5 would wrap the unsigned subtraction, so it counts as no payload. With a
    // total of 12 and 20 data bytes, framed is 7 and the surplus 13 bytes stay out of reach.
    const size_t framed = m_header.totalLength >= kHeaderSize ? m_header.totalLength - kHeaderSize : 0;
    m_length = std::min(m_length, framed);
    // The position must not pass the length, or GetRemaining would wrap to a huge value.
    m_position = std::min<size_t>(2, m_length);
}

void XPacket::CopyViewFrom(const XPacket& other)
{
    m_header = other.m_header;
    // Only the pointer is taken. The payload of a built packet lies inside that packet, which must
    // then outlive this view.
    m_payload = other.m_payload;
    m_writable = nullptr;
    m_error = other.m_error;
    m_position = other.m_position;
    m_length = other.m_length;
}

bool XPacket::Reserve(size_t size)
{
    // Subtracting from the capacity avoids the wrap that position + size could have for a huge
    // size.
    if (!m_writable || size > kCapacity - m_position)
    {
        m_error = 1;
        return false;
    }
    return true;
}

bool XPacket::Take(size_t size)
{
    if (size > GetRemaining())
    {
        m_error = 1;
        // Going to the end makes later fixed-width reads fail too, instead of taking the tail of a
        // cut-off field for values.
        m_position = m_length;
        return false;
    }
    return true;
}

// The caller must have reserved the bytes. 0x1234 with size 2 is stored as 34 12; the higher bytes
// of a sign-extended negative value are simply not written.
void XPacket::PutLittleEndian(uint64_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        m_writable[m_position + i] = static_cast<uint8_t>(value >> (8 * i));
    m_position += size;
    // After SetPosition has moved back, a write replaces earlier bytes, and the length stays at
    // the furthest byte written.
    m_length = std::max(m_length, m_position);
}

uint64_t XPacket::GetLittleEndian(size_t size)
{
    uint64_t value = 0;
    // Each byte is widened before the shift, because shifting an int by 32 or more is undefined.
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint64_t>(m_payload[m_position + i]) << (8 * i);
    m_position += size;
    return value;
}

void XPacket::SetPosition(size_t position)
{
    m_position = std::min(position, m_length);
}

void XPacket::WriteByte(uint8_t value)
{
    Write(value);
}

void XPacket::WriteInt16(uint16_t value)
{
    Write(value);
}

void XPacket::WriteInt(uint32_t value)
{
    Write(value);
}

void XPacket::WriteInt64(uint64_t value)
{
    Write(value);
}

void XPacket::WriteFloat(float value)
{
    if (Reserve(4))
        PutLittleEndian(std::bit_cast<uint32_t>(value), 4);
}

void XPacket::WriteBytes(const void* data, size_t size)
{
    // Size 0 returns before the copy, so null data is fine there and sets no error.
    if (size == 0 || !Reserve(size))
        return;
    std::memcpy(m_writable + m_position, data, size);
    m_position += size;
    m_length = std::max(m_length, m_position);
}

void XPacket::WriteString(const char* text)
{
    if (text)
        WriteString(std::string_view(text));
}

void XPacket::WriteString(std::string_view text)
{
    // A text that does not fit the int16 count is refused like an empty one: only a count of 0 is written.
    const size_t size = text.size() <= 0x7FFF ? text.size() : 0;
    WriteInt16(static_cast<uint16_t>(size));
    if (size == 0)
    {
        m_error = 1;
        return;
    }
    WriteBytes(text.data(), size);
}

void XPacket::WriteWString(const char16_t* text)
{
    if (text)
        WriteWString(std::u16string_view(text));
}

void XPacket::WriteWString(std::u16string_view text)
{
    if (text.size() > kMaxWideChars)
    {
        // 2 × n + 1 wrapped to a non-positive int16: the count goes out, the text does not.
        WriteInt16(static_cast<uint16_t>(2 * text.size() + 1));
        m_error = 1;
        return;
    }
    // Two characters give 5: four bytes of text and one zero. At the limit of 16383 characters the
    // count is 32767, the largest int16.
    const size_t count = 2 * text.size() + 1;
    WriteInt16(static_cast<uint16_t>(count));
    // One reservation covers the characters and the zero, so the loop needs no checks. When it is
    // refused, the count is already in the payload.
    if (!Reserve(count))
        return;
    for (char16_t c : text)
        PutLittleEndian(c, 2);
    PutLittleEndian(0, 1);
}

uint8_t XPacket::ReadByte()
{
    return ReadValue<uint8_t>();
}

int16_t XPacket::ReadInt16()
{
    return ReadValue<int16_t>();
}

int32_t XPacket::ReadInt()
{
    return ReadValue<int32_t>();
}

int64_t XPacket::ReadInt64()
{
    return ReadValue<int64_t>();
}

float XPacket::ReadFloat()
{
    return std::bit_cast<float>(ReadValue<uint32_t>());
}

bool XPacket::ReadBytes(void* dst, size_t size)
{
    // A packet without a payload has no buffer, and the C library takes no null pointer even for no bytes.
    if (size == 0)
        return true;
    if (!Take(size))
    {
        std::memset(dst, 0, size);
        return false;
    }
    std::memcpy(dst, m_payload + m_position, size);
    m_position += size;
    return true;
}

size_t XPacket::ReadTextCount(int16_t* outLength)
{
    int16_t n = 0;
    const bool counted = Read(n);
    // The caller gets the count as it was sent, even a negative or too large one for which this
    // returns 0.
    if (outLength)
        *outLength = n;
    const size_t size = counted && n > 0 ? static_cast<size_t>(n) : 0;
    // A count beyond the payload is refused like a non-positive one.
    return size <= GetRemaining() ? size : 0;
}

bool XPacket::ReadString(char* dst, size_t dstSize, int16_t* outLength)
{
    const size_t size = ReadTextCount(outLength);
    // A size equal to dstSize is refused because the terminator needs a byte: a buffer of 8 takes
    // at most 7.
    if (size == 0 || size >= dstSize)
    {
        m_error = 1;
        return false;
    }
    std::memcpy(dst, m_payload + m_position, size);
    dst[size] = 0;
    m_position += size;
    return true;
}

bool XPacket::ReadWString(char16_t* dst, size_t maxChars, int16_t* outLength)
{
    const size_t size = ReadTextCount(outLength);
    if (size == 0 || size > 2 * maxChars + 1)
    {
        // A buffer for no characters has room for the terminator only.
        dst[0] = maxChars > 0 ? u'0' : 0;
        if (maxChars > 0)
            dst[1] = 0;
        m_error = 1;
        return false;
    }
    // The bytes are little-endian characters; the last one of an odd count is the low byte of the
    // terminator, which the character written at n / 2 completes.
    const uint8_t* bytes = m_payload + m_position;
    // Counts 4 and 5 both give two characters, and a count of 1 is an accepted empty text. The
    // limit checked above keeps this at maxChars or less, so the terminator fits.
    const size_t whole = size / 2;
    for (size_t i = 0; i < whole; ++i)
        dst[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    dst[whole] = 0;
    m_position += size;
    return true;
}

bool XPacket::ReadString(std::string& out, size_t dstSize)
{
    out.assign(std::max<size_t>(dstSize, 1), '\0');
    if (!ReadString(out.data(), dstSize))
    {
        out.clear();
        return false;
    }
    // A zero byte inside the text ends the string here, though the position has passed all its
    // bytes.
    out.resize(std::strlen(out.c_str()));
    return true;
}

bool XPacket::ReadWString(std::u16string& out, size_t maxChars)
{
    out.resize(maxChars + 1);
    const bool ok = ReadWString(out.data(), maxChars);
    // The scan also runs after a refusal, so out then holds "0", or nothing when maxChars is 0.
    size_t end = 0;
    while (end < out.size() && out[end] != 0)
        ++end;
    out.resize(end);
    return ok;
}

bool XPacket::Encode(uint8_t* dst, size_t dstCapacity, uint16_t& outLength)
{
    if (m_length > kMaxEncodedPayload || dstCapacity < kHeaderSize + m_length)
        return false;
    const size_t total = kHeaderSize + m_length;
    // A payload of 300 bytes gives 305, or 0x0131, which goes out as 31 01. The size check above
    // keeps the total within 16 bits.
    m_header.totalLength = static_cast<uint16_t>(total);
    dst[0] = m_header.keyIndex;
    dst[1] = m_header.byte1;
    dst[2] = static_cast<uint8_t>(total);
    dst[3] = static_cast<uint8_t>(total >> 8);
    dst[4] = m_header.byte4;
    if (m_length > 0)
        std::memcpy(dst + kHeaderSize, m_payload, m_length);
    outLength = m_header.totalLength;
    return true;
}

bool XPacket::EncodeScrambled(const CScrambleKeyTable& keys, uint8_t* dst, size_t dstCapacity, uint16_t& outLength)
{
    // The key is looked up first, so dst is still untouched when there is none.
    if (!keys.HasKey(m_header.keyIndex) || !Encode(dst, dstCapacity, outLength))
        return false;
    // The header stays plain because the receiver needs its key index to unscramble the rest. The
    // packet's own payload isn't changed.
    keys.Apply(m_header.keyIndex, dst + kHeaderSize, m_length);
    return true;
}

void XPacket::Wipe()
{
    if (m_writable)
        WipeSecret(m_writable, m_length);
}
