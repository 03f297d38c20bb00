#pragma once
// One message between the client and the game server: the 5-byte wire header and a payload that starts with
// the main and sub command bytes, followed by the fields back to back, little-endian, untagged. A built
// packet carries its payload inline (so a sender allocates nothing); a received packet borrows the bytes of
// the receive queue for one dispatch. Every failure only sets the error flag, which is never cleared: a
// handler reads all its fields and then checks HasError() once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CScrambleKeyTable;

struct XPacketHeader
{
    uint8_t keyIndex = 2;     // selects the key that scrambles the payload
    uint8_t byte1 = 0;        // carried, not interpreted
    uint16_t totalLength = 0; // header + payload once encoded, 0 before
    uint8_t byte4 = 2;        // 2 when built, 1 once handed to the socket's send

    bool operator==(const XPacketHeader&) const = default;
};

class XPacket
{
public:
    static constexpr size_t kHeaderSize = 5;
    static constexpr size_t kCapacity = 65535;                            // payload bytes a packet holds
    static constexpr size_t kMaxWireLength = 65535;                       // the length field is 16 bits
    static constexpr size_t kMaxEncodedPayload = kMaxWireLength - kHeaderSize;
    static constexpr uint8_t kClientKeyIndex = 2;
    static constexpr uint8_t kErrorReplyBit = 0x80;
    // Longest wide text a write accepts: its byte count 2 × n + 1 must stay a positive int16.
    static constexpr size_t kMaxWideChars = 16383;

    // The length field of a message's header (the whole message, header included), little-endian at byte 2.
    static uint16_t WireLengthAt(const uint8_t* header) { return static_cast<uint16_t>(header[2] | (header[3] << 8)); }

    // A request for (main, sub): payload = main, sub; position 2.
    XPacket(uint8_t main, uint8_t sub);
    // An empty received packet (no header, nothing to read) until InitFromReceived or CopyViewFrom.
    XPacket();
    XPacket(const XPacket&) = delete;
    XPacket& operator=(const XPacket&) = delete;

    // Borrows a received message. With a header, its fields are copied, the payload is the smaller of
    // dataLength and totalLength - 5, and reading starts at 2 (after main and sub). Without a header the
    // header stays {2, 0, 0, 2} and reading starts at 0.
    void InitFromReceived(const uint8_t* header, const uint8_t* data, size_t dataLength);
    // Becomes a read view of the other packet's payload, with its header, error flag and position.
    void CopyViewFrom(const XPacket& other);

    // --- writes: each appends at the position; one that would pass the capacity writes nothing and sets the
    // error flag.
    void WriteByte(uint8_t value);
    void WriteInt16(uint16_t value);
    void WriteInt(uint32_t value);
    void WriteInt64(uint64_t value);
    void WriteFloat(float value);
    // int16 byte count, then the bytes. Null writes nothing; an empty text writes the count 0 and sets the
    // error flag (the server refuses empty texts).
    void WriteString(const char* text);
    void WriteString(std::string_view text);
    // int16 count 2 × chars + 1, then the UTF-16LE characters and the low byte of the terminator. Null writes
    // nothing; a text longer than kMaxWideChars writes only its count and sets the error flag.
    void WriteWString(const char16_t* text);
    void WriteWString(std::u16string_view text);
    // A fixed block copied byte for byte.
    void WriteBytes(const void* data, size_t size);
    // Any integer, enum, bool or float by its width.
    template <class T>
    void Write(T value);

    // --- reads: each reads at the position and advances it. A fixed-width read past the end of the payload
    // gives 0, sets the error flag and leaves the position at the end.
    uint8_t ReadByte();
    int16_t ReadInt16();
    int32_t ReadInt();
    int64_t ReadInt64();
    float ReadFloat();
    // int16 n, then n bytes into dst[dstSize]: accepted when 0 < n < dstSize and the bytes are there; dst is
    // terminated. Otherwise dst is unchanged, the error flag is set and the text is not skipped.
    bool ReadString(char* dst, size_t dstSize, int16_t* outLength = nullptr);
    // int16 n, then n bytes into dst, which holds maxChars characters plus a terminator: accepted when
    // 0 < n <= 2 × maxChars + 1 and the bytes are there; dst is terminated. Otherwise dst becomes "0", the
    // error flag is set and the text is not skipped.
    bool ReadWString(char16_t* dst, size_t maxChars, int16_t* outLength = nullptr);
    // The same rules into strings; out holds the text up to its terminator.
    bool ReadString(std::string& out, size_t dstSize);
    bool ReadWString(std::u16string& out, size_t maxChars);
    // A fixed block; when it is not all there, dst is zeroed and the error flag set.
    bool ReadBytes(void* dst, size_t size);
    // Any integer, enum, bool or float by its width; false when the value was not all there.
    template <class T>
    bool Read(T& value);

    // --- framing: writes header and payload into dst (at least 5 + payload bytes); false, with nothing
    // written, when the payload is longer than kMaxEncodedPayload or dst is too small. Sets total length.
    bool Encode(uint8_t* dst, size_t dstCapacity, uint16_t& outLength);
    // The same, with the payload scrambled by the key of the header's key index; false also when the table
    // has no such key.
    bool EncodeScrambled(const CScrambleKeyTable& keys, uint8_t* dst, size_t dstCapacity, uint16_t& outLength);

    const XPacketHeader& GetHeader() const { return m_header; }
    void SetHeaderByte4(uint8_t value) { m_header.byte4 = value; }
    uint8_t GetMainCmd() const { return m_length > 0 ? m_payload[0] : 0; }
    uint8_t GetSubCmd() const { return m_length > 1 ? m_payload[1] : 0; }
    bool IsErrorReply() const { return (GetSubCmd() & kErrorReplyBit) == kErrorReplyBit; }
    const uint8_t* GetPayload() const { return m_payload; }
    // Bytes written (built packet) or received (received packet).
    size_t GetPayloadLength() const { return m_length; }
    size_t GetPosition() const { return m_position; }
    size_t GetRemaining() const { return m_length - m_position; }
    // Moves the read position, at most to the end of the payload.
    void SetPosition(size_t position);
    bool HasError() const { return m_error != 0; }
    int32_t GetError() const { return m_error; }
    void SetError() { m_error = 1; }
    // A packet that carries a secret: its send buffer is wiped once the send is done or dropped.
    void MarkSecret() { m_secret = true; }
    bool IsSecret() const { return m_secret; }
    // Overwrites the payload of a built packet that carried a secret, once it has been handed over.
    void Wipe();

private:
    template <class T>
    T ReadValue()
    {
        T value{};
        Read(value);
        return value;
    }
    // The int16 count in front of a text: its positive value when that many bytes follow, else 0.
    size_t ReadTextCount(int16_t* outLength);
    bool Reserve(size_t size);
    bool Take(size_t size);
    void PutLittleEndian(uint64_t value, size_t size);
    uint64_t GetLittleEndian(size_t size);

    XPacketHeader m_header;
    const uint8_t* m_payload = nullptr;
    uint8_t* m_writable = nullptr; // the inline storage of a built packet; null for a received one
    int32_t m_error = 0;
    bool m_secret = false;
    size_t m_position = 0;
    size_t m_length = 0;
    uint8_t m_storage[kCapacity]; // left uninitialised: a sender pays only for the bytes it writes
};

template <class T>
void XPacket::Write(T value)
{
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "XPacket::Write takes numbers; use the named writes");
    if constexpr (std::is_floating_point_v<T>)
    {
        static_assert(sizeof(T) == 4, "the wire carries single-precision floats only");
        WriteFloat(value);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        Write(static_cast<std::underlying_type_t<T>>(value));
    }
    else if (Reserve(sizeof(T)))
    {
        PutLittleEndian(static_cast<uint64_t>(value), sizeof(T));
    }
}

template <class T>
bool XPacket::Read(T& value)
{
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "XPacket::Read takes numbers; use the named reads");
    if constexpr (std::is_floating_point_v<T>)
    {
        static_assert(sizeof(T) == 4, "the wire carries single-precision floats only");
        const bool whole = GetRemaining() >= 4;
        value = ReadFloat();
        return whole;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        std::underlying_type_t<T> raw{};
        const bool whole = Read(raw);
        value = static_cast<T>(raw);
        return whole;
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        uint8_t raw = 0;
        const bool whole = Read(raw);
        value = raw != 0;
        return whole;
    }
    else
    {
        if (!Take(sizeof(T)))
        {
            value = 0;
            return false;
        }
        value = static_cast<T>(GetLittleEndian(sizeof(T)));
        return true;
    }
}
