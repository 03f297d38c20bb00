#include "tests/Network/Records/RecordCheck.h"

#include <random>

namespace RecordTest
{
Received::Received(Bytes bytes) : m_bytes(std::move(bytes)), m_packet(std::make_unique<XPacket>())
{
    m_packet->InitFromReceived(nullptr, m_bytes.data(), m_bytes.size());
}

void CheckRecordBytes(const char* name, const Bytes& bytes, bool writeError, const void* original, ReadOnce read)
{
    SCOPED_TRACE(name);
    EXPECT_FALSE(writeError);
    ASSERT_FALSE(bytes.empty());

    const ReadOutcome whole = read(bytes, original);
    EXPECT_TRUE(whole.equalsOriginal);
    EXPECT_FALSE(whole.error);
    EXPECT_EQ(whole.remaining, 0u);

    for (size_t length = 0; length < bytes.size(); ++length)
    {
        const ReadOutcome cut = read(Bytes(bytes.begin(), bytes.begin() + length), original);
        EXPECT_TRUE(cut.error) << "cut at " << length;
        EXPECT_TRUE(cut.isConstructed) << "cut at " << length;
    }

    // Whatever the server sends, a read ends inside the message and never throws or overruns (the sanitizer
    // build checks the memory): the written bytes with some of them changed, and bytes at random.
    std::mt19937 random(static_cast<uint32_t>(bytes.size()));
    for (int round = 0; round < 64; ++round)
    {
        Bytes changed = bytes;
        for (int i = 0; i < 1 + round % 4; ++i)
            changed[random() % changed.size()] = static_cast<uint8_t>(random());
        EXPECT_LE(read(changed, original).remaining, changed.size());
        Bytes noise(random() % (2 * bytes.size() + 8));
        for (auto& byte : noise)
            byte = static_cast<uint8_t>(random());
        read(noise, original);
    }
}
} // namespace RecordTest
