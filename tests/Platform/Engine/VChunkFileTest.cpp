#include "Platform/Engine/VChunkFile.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
std::vector<uint8_t> Nested()
{
    VChunkFile file;
    file.BeginWriting();
    file.StartChunk(0x20130507);
    file.WriteShort(244);
    file.StartChunk(1);
    file.WriteInt(7);
    file.WriteInt(8); // left unread
    file.EndChunk();
    file.StartChunk(2);
    file.WriteString("JumpLine");
    file.WriteFloat(1.5f);
    file.EndChunk();
    file.EndChunk();
    return file.GetBytes();
}

TEST(VChunkFileTest, ChunksNestAndClosingOneSkipsWhatWasNotRead)
{
    VChunkFile file;
    file.OpenFromBytes(Nested());
    uint32_t id = 0, length = 0;
    ASSERT_TRUE(file.OpenChunk(&id, &length));
    EXPECT_EQ(id, 0x20130507u);
    int16_t version = 0;
    EXPECT_TRUE(file.ReadShort(version));
    EXPECT_EQ(version, 244);
    ASSERT_TRUE(file.OpenChunk(&id, &length));
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(length, 8u);
    int32_t value = 0;
    EXPECT_TRUE(file.ReadInt(value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(file.CloseChunk());
    ASSERT_TRUE(file.OpenChunk(&id));
    EXPECT_EQ(id, 2u);
    char name[128] = {};
    EXPECT_TRUE(file.ReadString(name, sizeof name));
    EXPECT_STREQ(name, "JumpLine");
    float number = 0.0f;
    EXPECT_TRUE(file.ReadFloat(number));
    EXPECT_EQ(number, 1.5f);
    EXPECT_FALSE(file.ReadChar(*reinterpret_cast<uint8_t*>(name))) << "nothing is left in the chunk";
    EXPECT_TRUE(file.CloseChunk());
    EXPECT_TRUE(file.CloseChunk());
    EXPECT_FALSE(file.CloseChunk());
    EXPECT_FALSE(file.OpenChunk());
}

TEST(VChunkFileTest, ALengthPastItsParentIsReportedButReadsStayInside)
{
    VChunkFile writer;
    writer.BeginWriting();
    writer.StartChunk(9);
    writer.WriteDWord(5);      // an inner chunk's identifier ...
    writer.WriteDWord(0xFFFF); // ... and a length far past the outer chunk
    writer.WriteInt(3);
    writer.EndChunk();
    writer.WriteInt(99); // after the outer chunk
    VChunkFile file;
    file.OpenFromBytes(writer.GetBytes());
    ASSERT_TRUE(file.OpenChunk());
    uint32_t length = 0;
    ASSERT_TRUE(file.OpenChunk(nullptr, &length));
    EXPECT_EQ(length, 0xFFFFu);
    int32_t value = 0;
    EXPECT_TRUE(file.ReadInt(value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(file.ReadInt(value)) << "the outer chunk ends here";
    EXPECT_EQ(value, 3);
    file.CloseChunk();
    file.CloseChunk();
    EXPECT_TRUE(file.ReadInt(value));
    EXPECT_EQ(value, 99);
}

TEST(VChunkFileTest, StringsAreCutToTheirBufferAndBadLengthsRefused)
{
    VChunkFile writer;
    writer.BeginWriting();
    writer.WriteString("Character");
    writer.WriteInt(-1);
    writer.WriteInt(1000);
    VChunkFile file;
    file.OpenFromBytes(writer.GetBytes());
    char shortBuffer[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_TRUE(file.ReadString(shortBuffer, sizeof shortBuffer));
    EXPECT_STREQ(shortBuffer, "Char");
    char buffer[16] = "kept";
    EXPECT_FALSE(file.ReadString(buffer, sizeof buffer)) << "a negative length";
    int32_t skipped = 0;
    EXPECT_TRUE(file.ReadInt(skipped));
    EXPECT_FALSE(file.ReadString(buffer, sizeof buffer)) << "longer than the file";
    EXPECT_STREQ(buffer, "kept");
}

TEST(VChunkFileTest, FilesAreSavedAndOpenedThroughTheFileSystem)
{
    Testing::TempDir dir;
    VChunkFile writer;
    writer.BeginWriting();
    writer.StartChunk(1);
    EXPECT_FALSE(writer.SaveAs(dir.File("open.bin"))) << "a chunk is still open";
    writer.EndChunk();
    ASSERT_TRUE(writer.SaveAs(dir.File("data.bin")));
    VChunkFile file;
    EXPECT_FALSE(file.Open(dir.File("missing.bin")));
    ASSERT_TRUE(file.Open(dir.File("data.bin")));
    EXPECT_EQ(file.GetRemaining(), 8u);
    EXPECT_TRUE(file.OpenChunk());
    EXPECT_EQ(file.GetRemaining(), 0u);
}
} // namespace
