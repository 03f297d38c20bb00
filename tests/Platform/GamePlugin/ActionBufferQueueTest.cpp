/*
 * Tests the action entry, a packed block of argument bytes with a single cursor for writing and
 * reading, and the ring of 100 such entries that queues them. Entries join at the tail, have their
 * delays run down while queued, and are popped from the head. An index counts from the oldest
 * entry, whereas a position is a place in the ring, and GetPosition turns the first into the
 * second. Several tests move the head close to the end so that the entries wrap round to position
 * 0.
 */
#include "Platform/GamePlugin/ActionBufferQueue.h"

#include "Platform/GamePlugin/CMover.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The entry is packed: its fields are copied out before a comparison, which would bind a misaligned reference.
template <class T> T Field(T value)
{
    return value;
}

tagACTION_BUFFER Entry(uint8_t kind, float delay = 0.0f)
{
    tagACTION_BUFFER entry;
    entry.nKind = kind;
    entry.fDelay = delay;
    return entry;
}

std::vector<uint8_t> QueuedKinds(const ActionBufferQueue& queue)
{
    std::vector<uint8_t> kinds;
    // Going by index from the oldest entry gives the queue's order even where the ring wraps.
    for (uint8_t i = 0; i < queue.GetCount(); ++i)
        kinds.push_back(queue.GetEntry(queue.GetPosition(i)).nKind);
    return kinds;
}

// Moves the head to the given position with an empty queue, as a long-lived character's ring is.
void AdvanceHead(ActionBufferQueue& queue, uint8_t head)
{
    // Each append and pop moves the head on by one and leaves the count at zero.
    for (uint8_t i = 0; i < head; ++i)
    {
        ASSERT_TRUE(queue.Append(Entry(0)));
        ASSERT_NE(queue.Pop(), nullptr);
    }
}

TEST(tagACTION_BUFFERTest, FreshEntryIsEmptyAndArgumentsReadBackInOrder)
{
    tagACTION_BUFFER entry;
    EXPECT_EQ(entry.nKind, 0);
    EXPECT_EQ(Field(entry.nLength), 0);
    EXPECT_EQ(Field(entry.nCapacity), 512);
    EXPECT_EQ(Field(entry.fDelay), 0.0f);
    EXPECT_EQ(Field(entry.pTrigger), nullptr);

    ASSERT_TRUE(entry.AppendInt16(-3));
    ASSERT_TRUE(entry.AppendInt32(0x12345678));
    ASSERT_TRUE(entry.AppendByte(1));
    EXPECT_EQ(Field(entry.nLength), 7);
    // Little-endian, without gaps.
    const uint8_t expected[] = {0xFD, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x01};
    EXPECT_EQ(std::vector<uint8_t>(entry.aArgs, entry.aArgs + 7), std::vector<uint8_t>(expected, expected + 7));

    // nLength is also the read cursor, so zero rewinds the entry to its first argument.
    entry.nLength = 0;
    int16_t number = 0;
    int32_t value = 0;
    uint8_t flag = 0;
    EXPECT_TRUE(entry.ReadInt16(number));
    EXPECT_TRUE(entry.ReadInt32(value));
    EXPECT_TRUE(entry.ReadByte(flag));
    EXPECT_EQ(number, -3);
    EXPECT_EQ(value, 0x12345678);
    EXPECT_EQ(flag, 1);
}

TEST(tagACTION_BUFFERTest, WritesAndReadsPastTheCapacityAreRefused)
{
    tagACTION_BUFFER entry;
    // 128 values of 4 bytes fill the 512 bytes exactly.
    for (int i = 0; i < 128; ++i)
        ASSERT_TRUE(entry.AppendInt32(i));
    EXPECT_FALSE(entry.AppendByte(7)) << "the 513th argument byte";
    EXPECT_EQ(Field(entry.nLength), 512);

    tagACTION_BUFFER nearlyFull;
    // From 510, four bytes would end at 514 and are refused whole, while two end at exactly 512
    // and fit.
    nearlyFull.nLength = 510;
    EXPECT_FALSE(nearlyFull.AppendInt32(1)) << "a value that only partly fits is not written";
    EXPECT_EQ(Field(nearlyFull.nLength), 510);
    EXPECT_TRUE(nearlyFull.AppendInt16(1));

    tagACTION_BUFFER reading;
    // Four bytes from 511 would pass the end. A refused read leaves both the target and the cursor
    // as they were.
    reading.nLength = 511;
    int32_t value = 99;
    EXPECT_FALSE(reading.ReadInt32(value));
    EXPECT_EQ(value, 99);
    EXPECT_EQ(Field(reading.nLength), 511);

    // A capacity field larger than the block (a corrupted copy) never lets a read leave the block.
    tagACTION_BUFFER corrupted;
    corrupted.nCapacity = 0xFFFF;
    corrupted.nLength = 512;
    uint8_t byte = 0;
    EXPECT_FALSE(corrupted.ReadByte(byte));
    EXPECT_FALSE(corrupted.AppendByte(1));
}

TEST(tagACTION_BUFFERTest, FloatsAndTextsReadBackAndALengthOutsideTheBlockReadsAsEmpty)
{
    tagACTION_BUFFER entry;
    ASSERT_TRUE(entry.AppendFloat(-1000.0f));
    ASSERT_TRUE(entry.AppendString("Fx_Hit"));
    EXPECT_EQ(Field(entry.nLength), 4 + 2 + 6) << "a text is its 16-bit length and its bytes, no terminator";
    entry.nLength = 0;
    float value = 0.0f;
    EXPECT_TRUE(entry.ReadFloat(value));
    EXPECT_EQ(value, -1000.0f);
    EXPECT_EQ(entry.ReadString(), "Fx_Hit");

    // Each case writes a bare length where a text would start. The last one fails by a single
    // byte: the cursor is at 2 after the length, and 2 + 511 is 513.
    const struct
    {
        const char* name;
        int16_t length;
    } cases[] = {{"no length", 0},
                 {"a negative length", -5},
                 {"the capacity itself", 512},
                 {"longer than the block", 600},
                 {"one that would pass the block's end", 511}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tagACTION_BUFFER text;
        text.AppendInt16(c.length);
        text.nLength = 0;
        EXPECT_EQ(text.ReadString(), "");
        EXPECT_EQ(Field(text.nLength), 2) << "the length was read, nothing after it";
    }

    tagACTION_BUFFER full;
    // 508 + 2 + 3 is 513, one byte too many. The length must not be written alone, or a reader
    // would take the bytes after it for text.
    full.nLength = 508;
    EXPECT_FALSE(full.AppendString("abc")) << "length and text must both fit";
    EXPECT_EQ(Field(full.nLength), 508);
}

TEST(ActionBufferQueueTest, PopTakesTheOldestAndResetsItsReadPosition)
{
    ActionBufferQueue queue;
    EXPECT_EQ(queue.Pop(), nullptr);
    EXPECT_EQ(queue.GetCount(), 0);
    EXPECT_EQ(queue.GetHead(), 0);

    tagACTION_BUFFER first = Entry(1, 0.25f);
    first.AppendInt16(51);
    ASSERT_TRUE(queue.Append(first));
    ASSERT_TRUE(queue.Append(Entry(7, 1.0f)));

    // The returned pointer stays readable after the entry has left the queue. Pop has set its
    // delay from 0.25 to 0 and its cursor from 2 to 0, so the handler can read the arguments from
    // the start.
    tagACTION_BUFFER* popped = queue.Pop();
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->nKind, 1);
    EXPECT_EQ(Field(popped->fDelay), 0.0f);
    EXPECT_EQ(Field(popped->nLength), 0);
    int16_t number = 0;
    EXPECT_TRUE(popped->ReadInt16(number));
    EXPECT_EQ(number, 51);
    EXPECT_EQ(queue.GetHead(), 1);
    EXPECT_EQ(queue.GetCount(), 1);
}

TEST(ActionBufferQueueTest, ElapseTimeSkipsThePoppedEntry)
{
    ActionBufferQueue queue;
    for (float delay : {0.0f, 1.0f, 2.0f})
        ASSERT_TRUE(queue.Append(Entry(7, delay)));
    tagACTION_BUFFER* popped = queue.Pop();
    // Only queued entries lose time: 1.0 becomes 0.5 and 2.0 becomes 1.5, while the popped entry
    // stays at 0.
    queue.ElapseTime(0.5f);
    EXPECT_EQ(Field(popped->fDelay), 0.0f);
    EXPECT_EQ(Field(queue.GetEntry(queue.GetPosition(0)).fDelay), 0.5f);
    EXPECT_EQ(Field(queue.GetEntry(queue.GetPosition(1)).fDelay), 1.5f);
}

TEST(ActionBufferQueueTest, RemoveKindKeepsTheOrderOfTheOthers)
{
    // From head 97 the five entries lie at 97, 98, 99, 0 and 1, so closing the gaps has to carry
    // entries across the wrap; from head 0 it does not.
    for (uint8_t head : {uint8_t{0}, uint8_t{97}})
    {
        SCOPED_TRACE(testing::Message() << "head " << int{head});
        ActionBufferQueue queue;
        AdvanceHead(queue, head);
        // The delay equals the kind, which shows whether an entry moved as a whole.
        for (uint8_t kind : {1, 7, 20, 7, 16})
            ASSERT_TRUE(queue.Append(Entry(kind, kind)));
        queue.RemoveKind(7);
        EXPECT_EQ(QueuedKinds(queue), (std::vector<uint8_t>{1, 20, 16}));
        EXPECT_EQ(queue.GetCount(), 3);
        // The moved entries took their delays with them; the freed places were cleared.
        EXPECT_EQ(Field(queue.GetEntry(queue.GetPosition(1)).fDelay), 20.0f);
        // Indexes 3 and 4 are past the new count and name the two places just freed.
        EXPECT_EQ(Field(queue.GetEntry(queue.GetPosition(3)).fDelay), 0.0f);
        EXPECT_EQ(Field(queue.GetEntry(queue.GetPosition(4)).fDelay), 0.0f);

        queue.RemoveKind(9);
        EXPECT_EQ(QueuedKinds(queue), (std::vector<uint8_t>{1, 20, 16}));
    }
}

TEST(ActionBufferQueueTest, FindKindReportsRingPositionsAcrossTheWrap)
{
    ActionBufferQueue queue;
    // With the head at 98 the four entries take positions 98, 99, 0 and 1.
    AdvanceHead(queue, 98);
    for (uint8_t kind : {1, 7, 20, 16})
        ASSERT_TRUE(queue.Append(Entry(kind)));
    EXPECT_EQ(queue.GetHead(), 98);
    EXPECT_EQ(queue.GetCount(), 4);

    struct Case
    {
        uint8_t kind;
        bool found;
        uint8_t position;
    };
    const Case kCases[] = {{1, true, 98}, {7, true, 99}, {20, true, 0}, {16, true, 1}, {36, false, 0}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind});
        // 255 is no ring position, so a correct result must have been written by FindKind.
        uint8_t position = 255;
        tagACTION_BUFFER* entry = queue.FindKind(c.kind, position);
        EXPECT_EQ(entry != nullptr, c.found);
        if (c.found)
        {
            EXPECT_EQ(entry->nKind, c.kind);
            EXPECT_EQ(position, c.position);
        }
    }

    // Removing kind 7 at 99 pulls kind 20 from 0 to 99 and kind 16 from 1 to 0, which leaves
    // position 1 vacant. A position found earlier may therefore name another entry after a
    // removal.
    EXPECT_TRUE(queue.RemoveAt(99));
    EXPECT_EQ(QueuedKinds(queue), (std::vector<uint8_t>{1, 20, 16}));
    EXPECT_FALSE(queue.RemoveAt(1)) << "position 1 is no longer queued";
    // 50 is in the ring but not queued, and 100 is past its last position.
    EXPECT_FALSE(queue.RemoveAt(50));
    EXPECT_FALSE(queue.RemoveAt(100));
}

TEST(ActionBufferQueueTest, TheHundredAndFirstAppendIsRefused)
{
    Testing::LogCapture capture;
    ActionBufferQueue queue;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(queue.Append(Entry(static_cast<uint8_t>(i % 50))));
    // A full ring refuses the new entry and does not overwrite the oldest, so position 0 still
    // holds kind 0 and not 42.
    EXPECT_FALSE(queue.Append(Entry(42)));
    EXPECT_EQ(queue.GetCount(), 100);
    EXPECT_EQ(queue.GetEntry(0).nKind, 0) << "the oldest entry is kept";
    EXPECT_TRUE(capture.Contains("AddActionBuffer>> Action buffer full. Kind:42"));
}

TEST(ActionBufferQueueTest, ClearEmptiesTheRingOfTheMover)
{
    CMover mover;
    tagACTION_BUFFER entry = Entry(20, 0.5f);
    entry.AppendInt32(1001);
    ASSERT_TRUE(mover.AddActionBuffer(entry));
    // The pop moves the head to 1, so the second entry lands at position 1 and clearing has both a
    // moved head and a used place to reset.
    mover.GetActionBuffer().Pop();
    ASSERT_TRUE(mover.AddActionBuffer(entry));
    mover.ClearActionBuffer();
    const ActionBufferQueue& queue = mover.GetActionBuffer();
    EXPECT_EQ(queue.GetCount(), 0);
    EXPECT_EQ(queue.GetHead(), 0);
    EXPECT_EQ(queue.GetEntry(1).nKind, 0);
    // The low byte of 1001 is 233, so a zero here shows that the arguments were wiped along with
    // the kind.
    EXPECT_EQ(queue.GetEntry(1).aArgs[0], 0);
    EXPECT_EQ(mover.GetActionBuffer().Pop(), nullptr);
}
} // namespace
