// The typed reads of a received message. The first byte says how many of the next bytes are reads to make and
// whether a wire header comes first; the rest is the received message. Whatever the reads, none leaves the
// message, a failure stays set, and a failed fixed-width read gives 0.
#include "fuzz/FuzzTarget.h"

#include "GameClient/Network/XPacket.h"

#include <array>
#include <memory>
#include <algorithm>
#include <string>

namespace
{
constexpr uint8_t kWithHeader = 0x80;

void ReadOnce(XPacket& packet, uint8_t read)
{
    const size_t size = read >> 3; // 0 to 31: a text limit or a block size
    switch (read & 7)
    {
    case 0:
        if (packet.GetRemaining() < 1 && packet.ReadByte() != 0)
            Fuzz::Fail("a byte past the end is not 0");
        packet.ReadByte();
        break;
    case 1:
        if (packet.GetRemaining() < 2 && packet.ReadInt16() != 0)
            Fuzz::Fail("an int16 past the end is not 0");
        packet.ReadInt16();
        break;
    case 2:
        packet.ReadInt();
        packet.ReadInt64();
        break;
    case 3:
        packet.ReadFloat();
        break;
    case 4:
    {
        std::array<char, 32> text{};
        if (packet.ReadString(text.data(), size) && std::char_traits<char>::length(text.data()) >= size)
            Fuzz::Fail("a read text is not terminated inside its buffer");
        break;
    }
    case 5:
    {
        std::array<char16_t, 33> text{};
        packet.ReadWString(text.data(), size);
        break;
    }
    case 6:
    {
        std::string narrow;
        std::u16string wide;
        packet.ReadString(narrow, size);
        packet.ReadWString(wide, size);
        break;
    }
    default:
    {
        std::array<uint8_t, 31> block{};
        packet.ReadBytes(block.data(), size);
        break;
    }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool withHeader = (data[0] & kWithHeader) != 0;
    const size_t reads = std::min<size_t>(data[0] & ~kWithHeader, size - 1);
    const uint8_t* program = data + 1;
    const uint8_t* message = program + reads;
    size_t length = size - 1 - reads;
    const uint8_t* header = nullptr;
    if (withHeader && length >= XPacket::kHeaderSize)
    {
        header = message;
        message += XPacket::kHeaderSize;
        length -= XPacket::kHeaderSize;
    }
    // A message in a block of its own size, so that a read past it is a read past the block.
    const auto bytes = std::make_unique<uint8_t[]>(length);
    std::copy(message, message + length, bytes.get());
    const auto packet = std::make_unique<XPacket>();
    packet->InitFromReceived(header, length > 0 ? bytes.get() : nullptr, length);
    bool failed = false;
    for (size_t i = 0; i < reads; ++i)
    {
        ReadOnce(*packet, program[i]);
        if (packet->GetPosition() > packet->GetPayloadLength() || packet->GetPayloadLength() > length)
            Fuzz::Fail("a read left the message");
        if (failed && !packet->HasError())
            Fuzz::Fail("the error flag was cleared");
        failed = packet->HasError();
    }
    return 0;
}
