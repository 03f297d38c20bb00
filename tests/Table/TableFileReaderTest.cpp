#include "GameClient/Table/TableFileReader.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/MD5HexString.h"
#include "GameClient/Table/ReadRecordAllocator.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Testing::TempDir;

template <class T> std::string BytesOf(T value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
}

std::string Count16(int16_t count)
{
    return BytesOf(count);
}

// A table file whose records are the given bytes and whose trailer is the given text.
std::string File(int32_t count, const std::string& records, const std::string& trailer)
{
    return BytesOf(count) + records + BytesOf(static_cast<int16_t>(trailer.size())) + trailer;
}

class TableFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetMessageBoxEcho(false);
        OS::Testing::TakeShownMessages();
    }

    TableFileReader& Open(const std::string& contents)
    {
        m_dir.Write("Table/tb_Test.res", contents);
        m_reader.Open(m_dir.File("Table"), "tb_Test", 0, false);
        return m_reader;
    }

    Testing::LooseTableConfig m_config;
    TempDir m_dir;
    TableFileReader m_reader;
};

TEST(MD5HexString, GivesTheLowerCaseDigestOfTheBytes)
{
    EXPECT_EQ(MD5HexString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5HexString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5HexString("0"), "cfcd208495d565ef66e7dff9f98764da");
}

// Each case reads one field from the given bytes; the sum is what the field adds.
struct SumCase
{
    const char* name;
    std::string bytes;
    std::function<void(TableFileReader&)> read;
    int64_t sum;
};

TEST_F(TableFileReaderTest, SumsEachFieldByItsKind)
{
    const int64_t kSmallest = std::numeric_limits<int64_t>::min();
    const SumCase cases[] = {
        {"wide AB", Count16(2) + std::string("A\0B\0", 4),
         [](TableFileReader& r)
         {
             std::u16string t;
             EXPECT_EQ(r.ReadWString(t, 2047), 4);
             EXPECT_EQ(t, u"AB");
         },
         133},
        {"E9 in a narrow text", Count16(1) + "\xE9",
         [](TableFileReader& r)
         {
             std::string t;
             EXPECT_EQ(r.ReadString(t, 32), 1);
         },
         1 - 23},
        {"E9 in a wide text", Count16(1) + std::string("\xE9\0", 2),
         [](TableFileReader& r)
         {
             std::u16string t;
             r.ReadWString(t, 2047);
             EXPECT_EQ(t, u"\u00e9");
         },
         1 + 233},
        {"E9 as a byte", "\xE9",
         [](TableFileReader& r)
         {
             uint8_t v;
             EXPECT_EQ(r.ReadByte(v), 233);
         },
         233},
        {"E9 as a signed byte", "\xE9",
         [](TableFileReader& r)
         {
             int8_t v;
             EXPECT_EQ(r.ReadSignedByte(v), -23);
         },
         -23},
        {"FF FF as int16", "\xFF\xFF",
         [](TableFileReader& r)
         {
             uint16_t v;
             EXPECT_EQ(r.ReadShort(v), 65535);
         },
         65535},
        {"FF FF as signed int16", "\xFF\xFF",
         [](TableFileReader& r)
         {
             int16_t v;
             r.ReadSignedShort(v);
         },
         -1},
        {"FF FF FF FF as int32", "\xFF\xFF\xFF\xFF",
         [](TableFileReader& r)
         {
             uint32_t v;
             r.ReadInt(v);
         },
         4294967295},
        {"FF FF FF FF as signed int32", "\xFF\xFF\xFF\xFF",
         [](TableFileReader& r)
         {
             int32_t v;
             r.ReadSignedInt(v);
         },
         -1},
        {"float 2.75", BytesOf(2.75f),
         [](TableFileReader& r)
         {
             float v;
             EXPECT_EQ(r.ReadFloat(v), 2.75f);
         },
         2},
        {"float -2.75", BytesOf(-2.75f),
         [](TableFileReader& r)
         {
             float v;
             r.ReadFloat(v);
         },
         -2},
        {"float 0.9", BytesOf(0.9f),
         [](TableFileReader& r)
         {
             float v;
             r.ReadFloat(v);
         },
         0},
        {"float NaN", BytesOf(std::numeric_limits<float>::quiet_NaN()),
         [](TableFileReader& r)
         {
             float v;
             EXPECT_TRUE(std::isnan(r.ReadFloat(v)));
         },
         kSmallest},
        {"float infinity", BytesOf(-std::numeric_limits<float>::infinity()),
         [](TableFileReader& r)
         {
             float v;
             r.ReadFloat(v);
         },
         kSmallest},
        {"float beyond 64 bits", BytesOf(1e19f),
         [](TableFileReader& r)
         {
             float v;
             r.ReadFloat(v);
         },
         kSmallest},
        {"wide text with a zero unit", Count16(3) + std::string("A\0\0\0B\0", 6),
         [](TableFileReader& r)
         {
             std::u16string t;
             r.ReadWString(t, 2047);
             EXPECT_EQ(t, u"A");
         },
         3 + 65 + 66},
        {"count 2048 at limit 2047", Count16(2048) + std::string("A\0", 2),
         [](TableFileReader& r)
         {
             std::u16string t = u"kept";
             EXPECT_EQ(r.ReadWString(t, 2047), 0);
             EXPECT_EQ(t, u"kept");
             uint16_t next;
             EXPECT_EQ(r.ReadShort(next), 'A');
         },
         'A'},
        {"count 256 at limit 255", Count16(256),
         [](TableFileReader& r)
         {
             std::u16string t;
             EXPECT_EQ(r.ReadWString(t, 255), 0);
         },
         0},
        {"negative count", Count16(-1) + std::string("\x07", 1),
         [](TableFileReader& r)
         {
             std::u16string t;
             EXPECT_EQ(r.ReadWString(t, 2047), 0);
             uint8_t b;
             r.ReadByte(b);
         },
         7},
        {"zero count", Count16(0),
         [](TableFileReader& r)
         {
             std::u16string t;
             EXPECT_EQ(r.ReadWString(t, 2047), 0);
         },
         0},
        {"int32 cut by the end", "\x01\x02",
         [](TableFileReader& r)
         {
             uint32_t v = 9;
             EXPECT_EQ(r.ReadInt(v), 0u);
         },
         0},
        {"wide text cut by the end", Count16(4) + std::string("A\0", 2),
         [](TableFileReader& r)
         {
             std::u16string t = u"x";
             EXPECT_EQ(r.ReadWString(t, 2047), 0);
             EXPECT_EQ(t, u"");
         },
         0},
    };
    for (const SumCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The record count says 1 so that Open reports records; the field bytes follow it directly.
        TableFileReader& reader = Open(BytesOf(int32_t{1}) + c.bytes);
        c.read(reader);
        EXPECT_EQ(reader.GetSum(), c.sum);
    }
}

TEST_F(TableFileReaderTest, NothingIsReadOrSummedWithoutAFile)
{
    TableFileReader reader;
    EXPECT_FALSE(reader.Open(m_dir.Path(), "tb_Missing", 0, false));
    uint32_t value = 5;
    std::u16string text = u"x";
    EXPECT_EQ(reader.ReadInt(value), 0u);
    EXPECT_EQ(reader.ReadWString(text, 2047), 0);
    EXPECT_EQ(reader.GetSum(), 0);
    EXPECT_EQ(reader.GetRecordCount(), 0);
}

TEST_F(TableFileReaderTest, OpenReportsRecordsOnlyForAKnownModeAndAPositiveCount)
{
    m_dir.Write("Table/tb_Test.res", File(0, "", MD5HexString("0")));
    EXPECT_FALSE(m_reader.Open(m_dir.File("Table"), "tb_Test", 0, false));
    m_dir.Write("Table/tb_Test.res", File(2, "", ""));
    EXPECT_TRUE(m_reader.Open(m_dir.File("Table"), "tb_Test", 0, false));
    EXPECT_EQ(m_reader.GetRecordCount(), 2);
    EXPECT_FALSE(m_reader.Open(m_dir.File("Table"), "tb_Test", 3, false));
    EXPECT_FALSE(m_reader.Open(m_dir.File("Table"), "tb_Test", -1, false));
}

// The loader reads every table through one reader: a shorter file after a longer one ends where it ends, and
// nothing of the longer file is read or summed after it.
TEST_F(TableFileReaderTest, AShorterFileAfterALongerOneEndsAtItsOwnEnd)
{
    TableFileReader& reader = Open(File(3, BytesOf(uint32_t{7}) + BytesOf(uint32_t{8}) + BytesOf(uint32_t{9}), ""));
    uint32_t value = 0;
    reader.ReadInt(value);
    Open(File(1, BytesOf(uint32_t{5}), "ab"));
    EXPECT_EQ(reader.GetRecordCount(), 1);
    EXPECT_EQ(reader.ReadInt(value), 5u);
    EXPECT_EQ(reader.GetSum(), 5);
    std::string trailer;
    EXPECT_EQ(reader.ReadString(trailer, 32), 2);
    EXPECT_EQ(trailer, "ab");
    EXPECT_TRUE(reader.IsAtEnd());
    const int64_t sum = reader.GetSum();
    EXPECT_EQ(reader.ReadInt(value), 0u);
    EXPECT_EQ(reader.GetSum(), sum);
}

// A loose file whose name differs from the table's only in case is found, and the folder too.
TEST_F(TableFileReaderTest, ALooseFileIsFoundWhateverTheCaseOfItsName)
{
    m_dir.Write("Table/TB_TEST.RES", File(2, "", ""));
    EXPECT_TRUE(m_reader.Open(m_dir.File("table"), "tb_Test", 0, false));
    EXPECT_EQ(m_reader.GetRecordCount(), 2);
    EXPECT_FALSE(m_reader.Open(m_dir.File("table"), "tb_Other", 0, false));
}

TEST_F(TableFileReaderTest, HeaderOnlyReadsThreeNumbersAndNothingElse)
{
    m_dir.Write("Table/Data_c.res", MakeDataCFile(3, -4, 5));
    EXPECT_TRUE(m_reader.Open(m_dir.File("Table"), "Data_c", 0, true));
    EXPECT_EQ(m_reader.GetHeaderValues(), (std::array<int32_t, 3>{3, -4, 5}));
    EXPECT_EQ(m_reader.GetRecordCount(), 0);
    EXPECT_EQ(m_reader.GetSum(), 0);
}

// Each case is a whole file of one signed int32 field; the check passes or fails.
struct TrailerCase
{
    const char* name;
    std::string file;
    bool passes;
};

TEST_F(TableFileReaderTest, TrailerMustBeTheLowerCaseDigestOfTheSum)
{
    const std::string minusFive = BytesOf(int32_t{-5});
    const std::string digest = MD5HexString("-5");
    std::string upper = digest;
    for (char& c : upper)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const TrailerCase cases[] = {
        {"negative sum", File(1, minusFive, digest), true},
        {"upper-case digest", File(1, minusFive, upper), false},
        {"length 31", File(1, minusFive, digest.substr(0, 31)), false},
        {"length 33", File(1, minusFive, digest + "0"), false},
        {"bytes after the trailer", File(1, minusFive, digest) + "garbage", true},
        {"digest of another sum", File(1, minusFive, MD5HexString("5")), false},
        {"no trailer", BytesOf(int32_t{1}) + minusFive, false},
        {"empty file", File(0, "", MD5HexString("0")), true},
        {"negative count", File(-3, "", MD5HexString("0")), true},
    };
    for (const TrailerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TableFileReader& reader = Open(c.file);
        for (int32_t i = 0; i < reader.GetRecordCount(); ++i)
        {
            int32_t value = 0;
            reader.ReadSignedInt(value);
        }
        EXPECT_EQ(GameTableManager::VerifyTrailer(reader), c.passes);
        const auto shown = OS::Testing::TakeShownMessages();
        if (c.passes)
        {
            EXPECT_TRUE(shown.empty());
        }
        else
        {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "Failed loading table file.(tb_Test)");
            EXPECT_EQ(shown[0].caption, "Error");
        }
    }
}

TEST_F(TableFileReaderTest, EveryTruncationOfAFileFailsItsCheck)
{
    TableFileWriter writer;
    writer.Write(uint32_t{77});
    writer.Write(std::u16string_view(u"name"));
    writer.Write(2.5f);
    writer.SetRecordCount(1);
    const std::string whole = writer.Finish();
    for (size_t size = 0; size < whole.size(); ++size)
    {
        SCOPED_TRACE(size);
        TableFileReader& reader = Open(whole.substr(0, size));
        uint32_t id = 0;
        std::u16string name;
        float value = 0;
        for (int32_t i = 0; i < reader.GetRecordCount(); ++i)
        {
            reader.ReadInt(id);
            reader.ReadWString(name, 2047);
            reader.ReadFloat(value);
        }
        EXPECT_FALSE(GameTableManager::VerifyTrailer(reader));
    }
    OS::Testing::TakeShownMessages();
    TableFileReader& reader = Open(whole);
    uint32_t id = 0;
    reader.ReadInt(id);
    std::u16string name;
    reader.ReadWString(name, 2047);
    float value = 0;
    reader.ReadFloat(value);
    EXPECT_TRUE(GameTableManager::VerifyTrailer(reader));
}

// A record whose fixed-width fields are split by padding (before `value`) and by a text: the loader reads it by
// its runs of fields that lie back to back, and a file cut anywhere, inside a run too, leaves the record as the
// same fields read one at a time leave a fresh one, with the same sum, whatever the record held before (the loader
// reads into storage that it does not make zero first).
struct SplitRecord
{
    uint32_t id = 0;
    uint8_t flag = 0;
    uint8_t kind = 0;
    uint32_t value = 0;
    std::array<int16_t, 2> pair{};
    WText<8> name;
    float scale = 0;
    uint8_t last = 0;
    static constexpr auto Fields = [](auto& r, auto& io)
    { io(r.id, r.flag, r.kind, r.value, r.pair, r.name, r.scale, r.last); };
    bool operator==(const SplitRecord&) const = default;
};

// The loader writes only the listed members of storage that it does not make zero first, so a record whose list
// leaves a member out, lists its members out of order or lists one twice must not compile into a load.
struct UnlistedMemberRecord
{
    uint32_t id = 0;
    uint32_t cache = 0;
    uint32_t value = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.value); };
};
struct UnlistedLastMemberRecord
{
    uint32_t id = 0;
    uint32_t cache = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id); };
};
struct OutOfOrderRecord
{
    uint8_t flag = 0;
    uint32_t id = 0;
    uint8_t kind = 0;
    uint32_t value = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.flag, r.value, r.kind, r.id); };
};
struct RepeatedMemberRecord
{
    uint32_t id = 0;
    uint8_t kind = 0;
    uint32_t value = 0;
    static constexpr auto Fields = [](auto& r, auto& io) { io(r.id, r.kind, r.id); };
};
static_assert(TableFields::ListsEveryMember<SplitRecord>());
static_assert(!TableFields::ListsEveryMember<RepeatedMemberRecord>());
static_assert(!TableFields::ListsEveryMember<UnlistedMemberRecord>());
static_assert(!TableFields::ListsEveryMember<UnlistedLastMemberRecord>());
static_assert(!TableFields::ListsEveryMember<OutOfOrderRecord>());

SplitRecord ReadOneByOne(TableFileReader& reader)
{
    SplitRecord record;
    reader.ReadInt(record.id);
    reader.ReadByte(record.flag);
    reader.ReadByte(record.kind);
    reader.ReadInt(record.value);
    reader.ReadSignedShort(record.pair[0]);
    reader.ReadSignedShort(record.pair[1]);
    std::u16string name;
    reader.ReadWString(name, 8);
    record.name = name;
    reader.ReadFloat(record.scale);
    reader.ReadByte(record.last);
    return record;
}

SplitRecord WrittenSplitRecord()
{
    SplitRecord written;
    written.id = 0x81828384u;
    written.flag = 0xE9;
    written.kind = 7;
    written.value = 0xFFFFFFF0u;
    written.pair = {-2, 300};
    written.name = u"\u00e9\u540d";
    written.scale = -2.75f;
    written.last = 0x90;
    return written;
}

TEST_F(TableFileReaderTest, ARecordReadByItsRunsHoldsWhatItsFieldsReadOneByOneHold)
{
    const SplitRecord written = WrittenSplitRecord();
    TableFileWriter writer;
    writer.WriteRecord(written);
    const std::string whole = writer.Finish();
    SplitRecord held;
    held.id = 0x5A5A5A5Au;
    held.flag = 0x5A;
    held.kind = 0x5A;
    held.value = 0x5A5A5A5Au;
    held.pair = {0x5A5A, 0x5A5A};
    held.scale = 5.5f;
    held.last = 0x5A;
    for (size_t size = 0; size <= whole.size(); ++size)
    {
        SCOPED_TRACE(size);
        SplitRecord byRuns = held;
        Open(whole.substr(0, size)).ReadFields(byRuns);
        const int64_t sum = m_reader.GetSum();
        const SplitRecord oneByOne = ReadOneByOne(Open(whole.substr(0, size)));
        EXPECT_TRUE(byRuns == oneByOne);
        EXPECT_EQ(sum, m_reader.GetSum());
    }
    SplitRecord read;
    Open(whole).ReadFields(read);
    EXPECT_TRUE(read == written);
    EXPECT_EQ(m_reader.GetSum(), writer.GetSum());
}

// A table's load reads each record into storage that nothing has made (ReadRecordAllocator.h), its texts into the
// table's block: wherever the file is cut, every member is written, and the record holds what a fresh record read
// field by field holds.
TEST_F(TableFileReaderTest, ARecordReadIntoUnmadeStorageHoldsWhatAFreshRecordHolds)
{
    TableFileWriter writer;
    writer.WriteRecord(WrittenSplitRecord());
    const std::string whole = writer.Finish();
    ReadRecordAllocator<SplitRecord> allocator;
    for (size_t size = 0; size <= whole.size(); ++size)
    {
        SCOPED_TRACE(size);
        SplitRecord* storage = allocator.allocate(1);
        std::memset(static_cast<void*>(storage), 0x5A, sizeof(SplitRecord));
        TableFileReader& reader = Open(whole.substr(0, size));
        reader.BeginTexts();
        reader.ReadFields(*storage);
        std::ptrdiff_t moved = 0;
        const TableFileReader::TextBlock block = reader.TakeTexts(moved);
        storage->name.Move(moved);
        const SplitRecord oneByOne = ReadOneByOne(Open(whole.substr(0, size)));
        EXPECT_TRUE(*storage == oneByOne);
        std::destroy_at(storage);
        allocator.deallocate(storage, 1);
    }
}

// A table's texts go into one block made before they are read, for the most the file's bytes can hold: a file of
// nothing but one-unit texts fills it the most (four bytes each, three units in the block). Each text keeps its own
// units once the block is cut to its size, a text cut short by its terminator keeps what comes before it, one that
// starts with it is empty, and a text that the file's end cuts is empty too.
TEST_F(TableFileReaderTest, EachCollectedTextKeepsItsUnitsWhenTheBlockIsCutToItsSize)
{
    struct TextCase
    {
        const char* name;
        std::string bytes;
        std::vector<std::u16string> texts;
    };
    auto units = [](std::u16string_view text)
    {
        std::string bytes = Count16(static_cast<int16_t>(text.size()));
        for (const char16_t unit : text) bytes += BytesOf(unit);
        return bytes;
    };
    std::string oneUnitTexts;
    std::vector<std::u16string> oneUnitValues;
    for (char16_t unit = u'a'; unit < u'a' + 600; ++unit)
    {
        oneUnitTexts += units(std::u16string(1, unit));
        oneUnitValues.emplace_back(1, unit);
    }
    const std::vector<TextCase> cases = {
        {"one-unit texts only", oneUnitTexts, oneUnitValues},
        {"terminated early, empty, whole",
         units(std::u16string(u"ab\0c", 4)) + units(std::u16string(u"\0x", 2)) + units(u"\u540d\u00e9"),
         {u"ab", u"", u"\u540d\u00e9"}},
        {"the last cut by the file's end", units(u"xy") + Count16(5) + BytesOf(u'z'), {u"xy", u""}},
    };
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TableFileReader& reader = Open(BytesOf(int32_t{1}) + c.bytes);
        reader.BeginTexts();
        std::vector<TableText> read(c.texts.size());
        for (TableText& text : read) reader.ReadTableText(text, 2047);
        std::ptrdiff_t moved = 0;
        const TableFileReader::TextBlock block = reader.TakeTexts(moved);
        for (TableText& text : read) text.Move(moved);
        EXPECT_TRUE(reader.IsAtEnd());
        for (size_t i = 0; i < read.size(); ++i)
        {
            EXPECT_EQ(read[i].str(), c.texts[i]) << "text " << i;
            EXPECT_EQ(read[i].c_str()[read[i].size()], u'\0') << "text " << i;
        }
    }
}

// A collected text's units are taken eight at a time: whatever its length and wherever its first terminator lies
// (in the first load, on a load's edge, in a later one, or nowhere), the text is its units before that terminator
// and the sum takes its count and every byte of its units, those after the terminator too. Each text ends the file,
// so that its last load reaches past the file's bytes.
TEST_F(TableFileReaderTest, ACollectedTextEndsAtItsFirstTerminatorAndSumsEveryUnit)
{
    struct LengthCase
    {
        size_t count;
        size_t terminator; // the place of the first zero unit, or `count` for none
    };
    const LengthCase cases[] = {{1, 1}, {1, 0}, {3, 3}, {3, 1}, {7, 7}, {8, 8}, {8, 7}, {9, 9}, {9, 8}, {16, 16},
                                {9, 0}, {17, 16}, {17, 17}, {17, 0}, {24, 3}, {40, 33}, {2047, 2047}, {2047, 2000}};
    for (const LengthCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.count << " units, terminator at " << c.terminator);
        std::u16string units;
        int64_t sum = static_cast<int64_t>(c.count);
        for (size_t i = 0; i < c.count; ++i)
        {
            // High and low bytes above 0x7F, and units after the terminator that are not zero.
            const char16_t unit = i == c.terminator ? u'\0' : static_cast<char16_t>(0x80F1 + i * 0x0101);
            units += unit;
            sum += (unit & 0xFF) + (unit >> 8);
        }
        std::string bytes = Count16(static_cast<int16_t>(c.count));
        for (const char16_t unit : units) bytes += BytesOf(unit);
        TableFileReader& reader = Open(BytesOf(int32_t{1}) + bytes);
        reader.BeginTexts();
        TableText text;
        EXPECT_EQ(reader.ReadTableText(text, 2047), static_cast<int32_t>(c.count * 2));
        std::ptrdiff_t moved = 0;
        const TableFileReader::TextBlock block = reader.TakeTexts(moved);
        text.Move(moved);
        EXPECT_EQ(text.str(), units.substr(0, c.terminator));
        EXPECT_EQ(text.c_str()[text.size()], u'\0');
        EXPECT_EQ(reader.GetSum(), sum);
    }
}

TEST_F(TableFileReaderTest, EngineModesOpenThroughTheDataDirectories)
{
    m_dir.Write("game/table/tb_Test.res", File(4, "", ""));
    m_dir.Write("bin/table/tb_Test.res", File(7, "", ""));
    Vision::File.AddDataDirectory(m_dir.File("game"));
    EXPECT_TRUE(m_reader.Open("ignored", "tb_Test", 2, false));
    EXPECT_EQ(m_reader.GetRecordCount(), 4);
    EXPECT_TRUE(m_reader.Open("ignored", "tb_Test", 1, false));
    EXPECT_EQ(m_reader.GetRecordCount(), 7);
    Vision::File.RemoveDataDirectory(m_dir.File("game"));
}
} // namespace
