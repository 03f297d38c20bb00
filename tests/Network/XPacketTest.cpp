/*
 * Tests XPacket, the message buffer behind the senders and the receive path, together with
 * CScrambleKeyTable, which XORs payloads with a repeating three-byte key. On the sending side a
 * packet starts with its two command bytes, fields are appended, and encoding puts a five-byte
 * header with the total length in front. On the receiving side InitFromReceived takes a framed
 * message, and reads move a position through its payload. Failed reads and refused writes raise an
 * error flag that stays up, so the tests check value, position and flag together.
 */
#include "GameClient/Network/XPacket.h"

#include "GameClient/Network/CScrambleKeyTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Includes the two command bytes, and copies only as far as the payload length, not the whole
// capacity.
Bytes PayloadOf(const XPacket& packet)
{
    return Bytes(packet.GetPayload(), packet.GetPayload() + packet.GetPayloadLength());
}

// The fields after main and sub.
Bytes FieldsOf(const XPacket& packet)
{
    // Needs a payload of at least two bytes, since the range starts two past the beginning.
    // Packets built with a main and a sub command meet this from the start.
    const Bytes payload = PayloadOf(packet);
    return Bytes(payload.begin() + 2, payload.end());
}

// A received packet over the given payload (main 1, sub 2 in front), as the receive queue hands it out.
struct Received
{
    explicit Received(Bytes fields)
    {
        // Five header bytes, then main 1 and sub 2. The zeros at index 2 and 3 are placeholders
        // for the total length, which is known only after the fields are appended.
        bytes = {2, 0, 0, 0, 1, 1, 2};
        bytes.insert(bytes.end(), fields.begin(), fields.end());
        // The length counts the header too and is stored low byte first: four field bytes give 5 +
        // 2 + 4 = 11, so index 2 becomes 11 and index 3 stays 0. It must be set before
        // InitFromReceived, which ends the payload at this length.
        bytes[2] = static_cast<uint8_t>(bytes.size());
        bytes[3] = static_cast<uint8_t>(bytes.size() >> 8);
        packet->InitFromReceived(bytes.data(), bytes.data() + XPacket::kHeaderSize,
                                 bytes.size() - XPacket::kHeaderSize);
    }
    // Kept beside the packet, so the received bytes live at least as long as the packet that was
    // set up from them. Both members are initialized before the constructor body runs, which is
    // why the body can already use the packet.
    Bytes bytes;
    std::unique_ptr<XPacket> packet = std::make_unique<XPacket>();
};
} // namespace

TEST(XPacketTest, NewPacketHoldsMainAndSubWithTheSendingHeader)
{
    XPacket packet(7, 1);
    EXPECT_EQ(PayloadOf(packet), (Bytes{7, 1}));
    EXPECT_EQ(packet.GetPosition(), 2u);
    // The total length is still 0 at this point; encoding fills it in. The first value, 2, is the
    // index of the scramble key, and the last is what SetHeaderByte4 replaces.
    EXPECT_EQ(packet.GetHeader(), (XPacketHeader{2, 0, 0, 2}));
    EXPECT_EQ(packet.GetMainCmd(), 7);
    EXPECT_EQ(packet.GetSubCmd(), 1);
    EXPECT_FALSE(packet.HasError());
}

TEST(XPacketTest, WritesEncodeEachFieldLittleEndian)
{
    struct Case
    {
        const char* name;
        std::function<void(XPacket&)> write;
        // Only the bytes after main and sub. They are compared even in the rows that expect an
        // error, so they also show what a failed write leaves behind.
        Bytes fields;
        bool error;
    };
    // Narrow text carries a 16-bit count of its bytes and no terminator. Wide text counts two
    // bytes per character plus one closing zero byte: "ab" gives 2 * 2 + 1 = 5. The count must fit
    // a signed 16-bit value, so 16384 characters, needing 32769 (0x8001), fail after only the
    // count is written, while 16383 would give 32767. A null text writes nothing and is no error,
    // whereas an empty narrow text writes a zero count and raises the flag.
    const Case kCases[] = {
        {"byte", [](XPacket& p) { p.WriteByte(0xAB); }, {0xAB}, false},
        {"bool", [](XPacket& p) { p.Write(true); }, {1}, false},
        {"int16", [](XPacket& p) { p.WriteInt16(0x1234); }, {0x34, 0x12}, false},
        {"negative int16", [](XPacket& p) { p.Write(int16_t{-2}); }, {0xFE, 0xFF}, false},
        {"int32", [](XPacket& p) { p.WriteInt(0x01020304); }, {4, 3, 2, 1}, false},
        {"int64 low half first", [](XPacket& p) { p.WriteInt64(0x0000000100000002ull); }, {2, 0, 0, 0, 1, 0, 0, 0},
         false},
        {"float", [](XPacket& p) { p.WriteFloat(1.0f); }, {0, 0, 0x80, 0x3F}, false},
        {"narrow text", [](XPacket& p) { p.WriteString("abc"); }, {3, 0, 'a', 'b', 'c'}, false},
        {"empty narrow text", [](XPacket& p) { p.WriteString(""); }, {0, 0}, true},
        {"null narrow text", [](XPacket& p) { p.WriteString(static_cast<const char*>(nullptr)); }, {}, false},
        {"wide text", [](XPacket& p) { p.WriteWString(u"ab"); }, {5, 0, 'a', 0, 'b', 0, 0}, false},
        {"wide text beyond the basic plane", [](XPacket& p) { p.WriteWString(u"\u00e9\uac00"); },
         {5, 0, 0xE9, 0, 0x00, 0xAC, 0}, false},
        {"empty wide text", [](XPacket& p) { p.WriteWString(u""); }, {1, 0, 0}, false},
        {"null wide text", [](XPacket& p) { p.WriteWString(static_cast<const char16_t*>(nullptr)); }, {}, false},
        {"wide text too long for its count",
         [](XPacket& p) { p.WriteWString(std::u16string(16384, u'x')); }, {0x01, 0x80}, true},
        {"byte block", [](XPacket& p) { p.WriteBytes("\x01\x02\x03", 3); }, {1, 2, 3}, false},
        {"enum by its width", [](XPacket& p) { enum class E : uint16_t { kV = 0x0102 }; p.Write(E::kV); }, {2, 1},
         false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        auto packet = std::make_unique<XPacket>(1, 2);
        c.write(*packet);
        EXPECT_EQ(FieldsOf(*packet), c.fields);
        // The write position has to move with the data, also in the failing rows: the empty narrow
        // text leaves it at 2 + 2 = 4.
        EXPECT_EQ(packet->GetPosition(), 2 + c.fields.size());
        EXPECT_EQ(packet->HasError(), c.error);
    }
}

TEST(XPacketTest, WritesPastTheCapacityAreRefusedAndFlagged)
{
    auto packet = std::make_unique<XPacket>(1, 2);
    // Main and sub take two bytes, so this block leaves exactly one free. The single byte fills it
    // without an error, and the 16-bit write after it is refused while the payload length stays at
    // the capacity.
    const std::vector<uint8_t> block(XPacket::kCapacity - 3, 0x55);
    packet->WriteBytes(block.data(), block.size());
    packet->WriteByte(9);
    EXPECT_FALSE(packet->HasError());
    packet->WriteInt16(1);
    EXPECT_TRUE(packet->HasError());
    EXPECT_EQ(packet->GetPayloadLength(), XPacket::kCapacity);
}

TEST(XPacketTest, FixedWidthReadsRoundTripAndFlagAShortField)
{
    // The fields take 1 + 2 + 4 + 8 + 4 = 19 bytes and two more follow, one pair too few for the
    // 32-bit read at the end.
    Received r(Bytes{0xAB, 0xFE, 0xFF, 4, 3, 2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x80, 0x3F, 7, 0});
    XPacket& p = *r.packet;
    EXPECT_EQ(p.GetPosition(), 2u);
    EXPECT_EQ(p.GetMainCmd(), 1);
    EXPECT_EQ(p.ReadByte(), 0xAB);
    EXPECT_EQ(p.ReadInt16(), -2);
    EXPECT_EQ(p.ReadInt(), 0x01020304);
    EXPECT_EQ(p.ReadInt64(), 0x0000000100000002ll);
    EXPECT_EQ(p.ReadFloat(), 1.0f);
    EXPECT_FALSE(p.HasError());
    // The start value 99 shows that a failed read overwrites its target with 0 rather than leaving
    // it alone. It also uses up the two leftover bytes, so nothing remains for later reads. Failed
    // text reads differ: they stop right behind the count.
    uint32_t tooWide = 99;
    EXPECT_FALSE(p.Read(tooWide)) << "two bytes left for a four-byte field";
    EXPECT_EQ(tooWide, 0u);
    EXPECT_TRUE(p.HasError());
    EXPECT_EQ(p.GetRemaining(), 0u);
    EXPECT_EQ(p.ReadByte(), 0) << "reads after the end keep giving 0";
}

TEST(XPacketTest, StringReadsFollowTheLengthRules)
{
    struct Case
    {
        const char* name;
        Bytes fields;
        // The two limits count differently. A narrow limit is the whole buffer with its
        // terminator, so "abc" needs 4 and fails with 3. A wide limit counts characters without
        // the terminator, so "ab" fits a limit of 2.
        size_t limit; // dstSize for narrow texts, maxChars for wide ones
        bool wide;
        bool ok;
        std::u16string text;   // what the buffer holds afterwards
        size_t positionAfter;  // relative to the first field
    };
    // A rejected text uses up its count but none of its characters, hence position 2, or 1 when
    // only one byte of the count was there. A failed narrow read leaves an empty text, a failed
    // wide read the digit "0". A wide count is halved to get the characters, so 5 and 4 both mean
    // two; with 4 there is no closing byte to skip, and the position ends at 6 instead of 7.
    const Case kCases[] = {
        {"narrow text", {3, 0, 'a', 'b', 'c'}, 4, false, true, u"abc", 5},
        {"narrow text as long as the buffer", {3, 0, 'a', 'b', 'c'}, 3, false, false, u"", 2},
        {"empty narrow text", {0, 0}, 8, false, false, u"", 2},
        {"negative narrow length", {0xFF, 0xFF, 'a'}, 8, false, false, u"", 2},
        {"narrow text cut short", {5, 0, 'a', 'b'}, 8, false, false, u"", 2},
        {"count cut short", {5}, 8, false, false, u"", 1},
        {"wide text", {5, 0, 'a', 0, 'b', 0, 0}, 2, true, true, u"ab", 7},
        {"wide text into a one-character buffer", {5, 0, 'a', 0, 'b', 0, 0}, 1, true, false, u"0", 2},
        {"empty wide text", {1, 0, 0}, 4, true, true, u"", 3},
        {"zero wide count", {0, 0}, 4, true, false, u"0", 2},
        {"wide text cut short", {9, 0, 'a', 0}, 4, true, false, u"0", 2},
        {"even wide count is still terminated", {4, 0, 'a', 0, 'b', 0}, 4, true, true, u"ab", 6},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Received r(c.fields);
        XPacket& p = *r.packet;
        bool ok = false;
        std::u16string text;
        if (c.wide)
        {
            // One element more than the limit, for the terminator that the wide read adds. The
            // filling of '?' lets a buffer the read never touched stand out.
            std::vector<char16_t> buffer(c.limit + 1, u'?');
            ok = p.ReadWString(buffer.data(), c.limit);
            text = buffer.data();
        }
        else
        {
            std::string buffer(c.limit, '\0');
            ok = p.ReadString(buffer.data(), c.limit);
            // Takes the characters up to the first zero and widens them one by one, so that narrow
            // and wide rows can share one expected text.
            text = std::u16string(buffer.begin(), buffer.begin() + std::strlen(buffer.c_str()));
        }
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(p.HasError(), !c.ok);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(p.GetPosition(), 2 + c.positionAfter);
    }
}

TEST(XPacketTest, StringReadsIntoStringsKeepTheTextOnly)
{
    // A wide "hi" with count 5 is followed directly by a narrow "ok" with count 2. The second text
    // comes out right only if the first read also skips the closing zero byte.
    Received r(Bytes{5, 0, 'h', 0, 'i', 0, 0, 2, 0, 'o', 'k'});
    std::u16string wide;
    std::string narrow;
    EXPECT_TRUE(r.packet->ReadWString(wide, 20));
    EXPECT_TRUE(r.packet->ReadString(narrow, 20));
    EXPECT_EQ(wide, u"hi");
    EXPECT_EQ(narrow, "ok");
    // The payload is used up, so not even a count is left. The string must not keep the earlier
    // "hi"; like the buffer version, it gets "0".
    EXPECT_FALSE(r.packet->ReadWString(wide, 20));
    EXPECT_EQ(wide, u"0");
    EXPECT_TRUE(r.packet->HasError());
}

TEST(XPacketTest, ErrorFlagIsNeverClearedByLaterGoodReads)
{
    Received r(Bytes{0, 0, 7});
    std::string text;
    // The zero count is an error for narrow text, but its two bytes are consumed, so the next read
    // finds the 7. Since the flag stays up, one HasError check after the last read covers the
    // whole message.
    EXPECT_FALSE(r.packet->ReadString(text, 8));
    EXPECT_EQ(r.packet->ReadByte(), 7);
    EXPECT_TRUE(r.packet->HasError());
}

TEST(XPacketTest, ReceivedPayloadEndsAtTheFramedLength)
{
    // The header says 8 bytes in all although more follow in the buffer: only 3 payload bytes belong to it.
    const Bytes wire = {3, 9, 8, 0, 1, 4, 5, 0x11, 0x22, 0x33};
    auto packet = std::make_unique<XPacket>();
    packet->InitFromReceived(wire.data(), wire.data() + 5, wire.size() - 5);
    EXPECT_EQ(packet->GetHeader(), (XPacketHeader{3, 9, 8, 1}));
    // 8 bytes in all less 5 of header leave 4, 5 and 0x11. The first two are main and sub, so a
    // single field byte can be read although 0x22 and 0x33 follow in the buffer.
    EXPECT_EQ(packet->GetPayloadLength(), 3u);
    EXPECT_EQ(packet->ReadByte(), 0x11);
    EXPECT_EQ(packet->ReadByte(), 0) << "the bytes of the next message are not this one's";
    EXPECT_TRUE(packet->HasError());
}

TEST(XPacketTest, WithoutAHeaderReadingStartsAtTheMainCommand)
{
    const Bytes payload = {4, 5, 6};
    auto packet = std::make_unique<XPacket>();
    // With a null header the packet takes the same header values as a new one, and the position is
    // 0 instead of 2. The first byte read is therefore the main command, 4.
    packet->InitFromReceived(nullptr, payload.data(), payload.size());
    EXPECT_EQ(packet->GetHeader(), (XPacketHeader{2, 0, 0, 2}));
    EXPECT_EQ(packet->GetPosition(), 0u);
    EXPECT_EQ(packet->ReadByte(), 4);
}

TEST(XPacketTest, ReadingNoBytesFromAPacketWithoutPayloadSucceeds)
{
    // An empty array field of a message with no body: both buffers are null, and nothing is copied.
    auto packet = std::make_unique<XPacket>();
    packet->InitFromReceived(nullptr, nullptr, 0);
    std::vector<uint8_t> none;
    EXPECT_TRUE(packet->ReadBytes(none.data(), 0));
    EXPECT_FALSE(packet->HasError());
    // Asking for one byte where there is none fails and sets the target to 0, as the fixed-width
    // reads do.
    uint8_t one = 7;
    EXPECT_FALSE(packet->ReadBytes(&one, 1));
    EXPECT_EQ(one, 0);
    EXPECT_TRUE(packet->HasError());
}

TEST(XPacketTest, CopyViewRestartsFromTheSameFields)
{
    Received r(Bytes{1, 0, 0, 0});
    auto view = std::make_unique<XPacket>();
    view->CopyViewFrom(*r.packet);
    EXPECT_EQ(view->ReadInt(), 1);
    // The view has been read to its end, and copying again must put its position back to 2. The
    // source is never read here, so its own position plays no part.
    view->CopyViewFrom(*r.packet);
    EXPECT_EQ(view->GetPosition(), 2u);
    EXPECT_EQ(view->ReadInt(), 1);
}

TEST(XPacketTest, EncodingWritesHeaderAndScrambledPayload)
{
    const CScrambleKeyTable keys;
    // Entry 2 is the one that the first header byte of a new packet points to, so the expected
    // bytes are worked out from it.
    const auto& key = keys.GetEntries()[2];
    auto packet = std::make_unique<XPacket>(1, 6);
    packet->WriteInt64(0x1122334455667788ull);
    packet->SetHeaderByte4(1);
    uint8_t wire[64] = {};
    uint16_t length = 0;
    ASSERT_TRUE(packet->EncodeScrambled(keys, wire, sizeof(wire), length));
    // 5 header bytes, 2 command bytes and 8 field bytes. The length appears in the header as 0x0F,
    // 0x00, and the header itself is not scrambled: its first byte must stay readable for the
    // receiver to find the key.
    EXPECT_EQ(length, 15);
    EXPECT_EQ(Bytes(wire, wire + 5), (Bytes{0x02, 0x00, 0x0F, 0x00, 0x01}));
    const Bytes plain = {1, 6, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(wire[5 + i], plain[i] ^ key[i % 3]) << "payload byte " << i;
    EXPECT_EQ(packet->GetHeader().totalLength, 15);

    uint8_t unscrambled[64] = {};
    // Encoding a second time without scrambling gives the plain bytes again, which shows that the
    // scrambled run changed only the output buffer and not the packet's payload.
    ASSERT_TRUE(packet->Encode(unscrambled, sizeof(unscrambled), length));
    EXPECT_EQ(Bytes(unscrambled + 5, unscrambled + 15), plain);
}

TEST(XPacketTest, ScramblingTwiceIsTheIdentity)
{
    const CScrambleKeyTable keys;
    Bytes data(1000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7);
    for (uint8_t index = 0; index < keys.GetSize(); ++index)
    {
        // Works on a copy, because Apply changes the bytes in place and the original is needed for
        // both comparisons. XOR with the same key byte cancels itself, so the second pass restores
        // the data; the check in between rules out a pass that does nothing.
        Bytes copy = data;
        ASSERT_TRUE(keys.Apply(index, copy.data(), copy.size()));
        EXPECT_NE(copy, data);
        keys.Apply(index, copy.data(), copy.size());
        EXPECT_EQ(copy, data);
    }
    // XOR with zero gives the key byte itself, so this reads the key back. The fourth byte wraps
    // round to key[0], which means that a fourth value in a table entry takes no part.
    Bytes four = {0, 0, 0, 0};
    keys.Apply(2, four.data(), four.size());
    const auto& key = keys.GetEntries()[2];
    EXPECT_EQ(four, (Bytes{key[0], key[1], key[2], key[0]}));
}

// The receive path copies and unscrambles in one pass a word at a time; every length, with the word blocks and
// the tail at every place, and a source and destination at odd addresses, must give byte i ^ key[i mod 3] and
// write nothing on either side of the destination (the last word of a copy ends where the copy ends).
TEST(XPacketTest, CopyingUnscrambleGivesEachByteXoredWithTheKeyByteOfItsPlace)
{
    const CScrambleKeyTable keys;
    for (uint8_t index = 0; index < keys.GetSize(); ++index)
    {
        const auto& key = keys.GetEntries()[index];
        for (size_t size = 0; size <= 80; ++size)
        {
            SCOPED_TRACE(::testing::Message() << "key " << int{index} << ", size " << size);
            // The source has one byte in front, the destination three guard bytes of 0xEE on each
            // side. Size 0 is part of the loop, and then only the six guard bytes exist.
            Bytes from(size + 1), to(size + 6, 0xEE);
            for (size_t i = 0; i < from.size(); ++i)
                from[i] = static_cast<uint8_t>(i * 13 + 1);
            Bytes expected(size);
            for (size_t i = 0; i < size; ++i)
                expected[i] = static_cast<uint8_t>(from[i + 1] ^ key[i % 3]);
            ASSERT_TRUE(keys.ApplyCopy(index, from.data() + 1, to.data() + 3, size));
            EXPECT_EQ(Bytes(to.begin() + 3, to.end() - 3), expected);
            EXPECT_EQ(Bytes(to.begin(), to.begin() + 3), (Bytes{0xEE, 0xEE, 0xEE}));
            EXPECT_EQ(Bytes(to.end() - 3, to.end()), (Bytes{0xEE, 0xEE, 0xEE}));
            // The in-place version must agree with the copying one at each length, as both
            // describe the same scrambling.
            Bytes inPlace(from.begin() + 1, from.end());
            ASSERT_TRUE(keys.Apply(index, inPlace.data(), inPlace.size()));
            EXPECT_EQ(inPlace, expected);
        }
    }
    Bytes untouched = {1, 2, 3};
    // Valid indexes end at GetSize() - 1, so this is the first one outside. The call must refuse
    // before it writes anything.
    EXPECT_FALSE(keys.ApplyCopy(static_cast<uint8_t>(keys.GetSize()), untouched.data(), untouched.data(), 3));
    EXPECT_EQ(untouched, (Bytes{1, 2, 3}));
}

TEST(XPacketTest, EncodingRefusesWhatTheLengthFieldCannotHold)
{
    const CScrambleKeyTable keys;
    std::vector<uint8_t> wire(70000);
    uint16_t length = 0;
    struct Case
    {
        const char* name;
        size_t payload; // including main and sub
        size_t destination;
        bool ok;
    };
    // The total length is a 16-bit number that includes the 5 header bytes, and the 70000-byte
    // buffer leaves it as the only limit in the first two rows. In the last row 10 payload bytes
    // need 15 in the destination, one more than the 14 offered.
    const Case kCases[] = {
        {"largest payload", XPacket::kMaxEncodedPayload, wire.size(), true},
        {"one byte more", XPacket::kMaxEncodedPayload + 1, wire.size(), false},
        {"destination too small", 10, 14, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        auto packet = std::make_unique<XPacket>(1, 2);
        // The constructor has already written main and sub, so the block is two bytes shorter than
        // the payload wanted.
        const std::vector<uint8_t> block(c.payload - 2, 0);
        packet->WriteBytes(block.data(), block.size());
        EXPECT_EQ(packet->EncodeScrambled(keys, wire.data(), c.destination, length), c.ok);
        EXPECT_EQ(packet->Encode(wire.data(), c.destination, length), c.ok);
    }
}

TEST(XPacketTest, EncodingWithAKeyOutsideTheTableFails)
{
    // The table has a single entry, index 0, while a new packet asks for key 2. Encoding must
    // report failure instead of reading past the table.
    const CScrambleKeyTable keys({{1, 2, 3, 0}});
    auto packet = std::make_unique<XPacket>(1, 2);
    uint8_t wire[16];
    uint16_t length = 0;
    EXPECT_FALSE(packet->EncodeScrambled(keys, wire, sizeof(wire), length));
    EXPECT_FALSE(keys.Apply(2, wire, sizeof(wire)));
}

TEST(XPacketTest, AnyBytesReadInAnyOrderStayInsideThePayload)
{
    // Deterministic random payloads and read sequences: under the address sanitizer this shows that no read
    // leaves the received bytes, whatever a server sends.
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so a failing round comes back identically
    // on the next run. The lowest bits of such a generator repeat after very few steps, which is
    // why they are shifted out.
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int round = 0; round < 2000; ++round)
    {
        const size_t size = next() % 64;
        // Exactly the received bytes (one for an empty payload), so the sanitizer sees any read beyond them.
        auto bytes = std::make_unique<uint8_t[]>(std::max<size_t>(size, 1));
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(next());
        auto packet = std::make_unique<XPacket>();
        // No header is passed, so reading starts at byte 0 and payloads of zero or one byte, too
        // short for main and sub, are covered as well.
        packet->InitFromReceived(nullptr, bytes.get(), size);
        char narrow[8];
        // One element more than the limit of 3 passed below, for the terminator.
        char16_t wide[4];
        std::u16string text;
        for (int step = 0; step < 12; ++step)
        {
            switch (next() % 7)
            {
            case 0: packet->ReadByte(); break;
            case 1: packet->ReadInt(); break;
            case 2: packet->ReadInt64(); break;
            case 3: packet->ReadString(narrow, sizeof(narrow)); break;
            case 4: packet->ReadWString(wide, 3); break;
            case 5: packet->ReadWString(text, next() % 40); break;
            default: { uint8_t block[5]; packet->ReadBytes(block, sizeof(block)); } break;
            }
            // Checked after every step, because failed reads move the position too. Beyond the
            // payload size, the count of remaining bytes would no longer make sense.
            ASSERT_LE(packet->GetPosition(), size);
        }
    }
}
