#pragma once
// Reads one table file field by field and keeps the running sum of everything read, which the file's
// trailer must match. A reader serves the load of one table and is then destroyed.
#include "GameClient/Table/TableFieldRuns.h"
#include "GameClient/Table/TableFields.h"
#include "GameClient/Table/TableSum.h"
#include "GameClient/Table/TableTextUnits.h"
#include "GameClient/Table/WText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class TableFileReader
{
public:
    // Open modes: loose files under the given root, or the engine's file system under "../bin/table" or
    // "table".
    static constexpr int32_t kModeLooseFiles = 0;
    static constexpr int32_t kModeEngineBin = 1;
    static constexpr int32_t kModeEngineTable = 2;
    static constexpr size_t kMaxPath = 1023;
    static constexpr int32_t kMaxTextLimit = 2047;

    TableFileReader() = default;
    ~TableFileReader();
    TableFileReader(const TableFileReader&) = delete;
    TableFileReader& operator=(const TableFileReader&) = delete;

    // Opens "<root>/<name><language suffix>.res" (mode 0) or the engine path of the name (modes 1 and 2) and
    // reads the record count, or with headerOnly the three header values. Returns whether the count is above
    // 0 (with headerOnly: whether the file opened); false for a missing file or an unknown mode.
    bool Open(std::string_view root, std::string_view tableName, int32_t mode, bool headerOnly);
    // Frees the file's bytes; Open keeps them for the next file.
    void Close();

    uint8_t ReadByte(uint8_t& value);
    int8_t ReadSignedByte(int8_t& value);
    uint16_t ReadShort(uint16_t& value);
    int16_t ReadSignedShort(int16_t& value);
    uint32_t ReadInt(uint32_t& value);
    int32_t ReadSignedInt(int32_t& value);
    float ReadFloat(float& value);
    // Return the number of text bytes read, 0 when the count was out of range and the field was skipped.
    int32_t ReadWString(std::u16string& text, int32_t limit);
    int32_t ReadString(std::string& text, int32_t limit);
    // The same for a record's text: into the table's text block while one is being collected (BeginTexts), where
    // the text is taken to hold no block of its own, else a copy of its own.
    int32_t ReadTableText(TableText& text, int32_t limit);
    // The block of a table's texts, freed by free() as it is cut to its size by realloc().
    struct FreeUnits
    {
        void operator()(char16_t* units) const { std::free(units); }
    };
    using TextBlock = std::unique_ptr<char16_t[], FreeUnits>;
    // Collects the records' texts of the table being read, from the file's place on: each text goes into one block
    // as its length, its units and a terminator, and the field points at it (TableText::StartAt). The block is
    // made at once for the most texts the file's remaining bytes can hold, so that it never grows. TakeTexts ends
    // the collection and gives the block cut to its size, and in `moved` how far the cut moved it (in bytes; 0
    // unless the allocator moved it), which the fields must then be moved by (TableText::Move).
    void BeginTexts();
    TextBlock TakeTexts(std::ptrdiff_t& moved);

    // Reads every field of a record in file order, by the groups of its fields found when the program is built
    // (TableFieldRuns.h): a run of fixed-width fields takes one bounds check and one copy, a text its own read (the
    // table load's inner loop). Every member of the record is written whatever it held, each by its read (zero when
    // the file's end cuts it), so that the record need not be made zero first (ReadRecordAllocator.h); only the
    // padding between members is left as it was. A text is taken to hold no block of its own: the storage of a
    // record not yet made, or a record whose texts are empty.
    template <class Record> void ReadFields(Record& record)
    {
        static_assert(TableFields::ListsEveryMember<Record>(), "a record's Fields lists each of its members once");
        Cursor cursor = CursorHere();
        auto io = [this, &cursor](auto&... members)
        {
            this->ReadGroups<Record>(cursor, std::tie(members...),
                                     std::make_index_sequence<TableFields::kGroupsOf<Record>.size()>{});
        };
        Record::Fields(record, io);
        Keep(cursor);
    }

    bool IsOpen() const { return m_open; }
    // True once every byte of the file has been read (at once without a file): a read that meets the end
    // takes what is left, so a count that claims more than the file holds cannot keep the loader going.
    bool IsAtEnd() const { return m_position >= m_size; }
    size_t GetRemainingBytes() const { return m_size - std::min(m_position, m_size); }
    int64_t GetSum() const { return m_sum; }
    int32_t GetRecordCount() const { return m_recordCount; }
    const std::string& GetTableName() const { return m_tableName; }
    const std::array<int32_t, 3>& GetHeaderValues() const { return m_header; }

private:
    bool LoadFile(std::string_view root, const std::string& fileName, int32_t mode);
    bool LoadLooseFile(const std::string& path);
    // Reads the open file whole into the buffer; false on a read error.
    bool ReadWhole(int descriptor);
    bool LoadEngineFile(const std::string& path);
    // The reader's place while a record is read, apart from its members: the record's stores (its runs' copies,
    // its texts' addresses) could write any member of the reader as far as the compiler knows, which then reloaded
    // and stored the place, the sum and the text block's end around every field. A cursor whose address stays in
    // the record's read is held in registers, and the reader takes it back once the record is read.
    struct Cursor
    {
        const uint8_t* bytes;
        size_t size;
        size_t position;
        int64_t sum;
        char16_t* textEnd;
        bool collectingTexts;
    };
    Cursor CursorHere() const
    {
        return Cursor{m_buffer.get(), m_size, m_position, m_sum, m_textEnd, m_collectingTexts};
    }
    void Keep(const Cursor& cursor)
    {
        m_position = cursor.position;
        m_sum = cursor.sum;
        m_textEnd = cursor.textEnd;
    }
    // One read through a cursor of the reader's place, for the reads of a field alone.
    template <class Read> auto AtCursor(Read read)
    {
        Cursor cursor = CursorHere();
        const auto result = read(cursor);
        Keep(cursor);
        return result;
    }
    [[gnu::always_inline]] static bool Take(Cursor& at, void* destination, size_t size)
    {
        if (at.size - at.position < size)
        {
            at.position = at.size;
            return false;
        }
        std::memcpy(destination, at.bytes + at.position, size);
        at.position += size;
        return true;
    }
    bool Take(void* destination, size_t size)
    {
        return AtCursor([&](Cursor& at) { return Take(at, destination, size); });
    }
    // A record's text into the block of the table's texts (BeginTexts). Its units are read where they lie in the
    // file, eight at a time (TableTextUnits.h): each load is copied behind the place of the text's length, searched
    // for the terminator and summed, the units after a terminator too; the terminator then ends the copy. Always
    // inlined into each record type's read, where the limit is a constant: as a call, which the compiler makes of it
    // at its size, its entry and checks cost as much as a short text's units (a tenth of the table load's
    // instructions). The block needs no check of its room: a text of n units (n >= 1) takes 2 + 2n bytes of the file
    // and at most n + 2 units of the block, never more than three units for every four bytes read, and its last load
    // writes less than one load past them (TextRoomFor).
    [[gnu::always_inline]] static int32_t CollectText(Cursor& at, TableText& text, int32_t limit)
    {
        int16_t count = 0;
        if (!Take(at, &count, sizeof(count)) || count <= 0 || count > limit || count > kMaxTextLimit)
        {
            TableText::StartAt(&text, nullptr);
            return 0;
        }
        const size_t units = static_cast<size_t>(count);
        const size_t bytes = units * sizeof(char16_t);
        if (at.size - at.position < bytes)
        {
            at.position = at.size;
            TableText::StartAt(&text, nullptr);
            return 0;
        }
        char16_t* place = at.textEnd;
        const uint8_t* from = at.bytes + at.position;
        at.position += bytes;
        const TableTextUnits::Units read = TableTextUnits::CopyAndSum(from, place + 1, units);
        const size_t length = read.length;
        at.sum = TableSum::Add(at.sum, static_cast<int64_t>(units + read.bytes));
        if (length == 0)
        {
            TableText::StartAt(&text, nullptr);
            return static_cast<int32_t>(bytes);
        }
        place[0] = static_cast<char16_t>(length);
        place[1 + length] = u'\0';
        TableText::StartAt(&text, place);
        at.textEnd += length + 2;
        return static_cast<int32_t>(bytes);
    }
    // The units of the block that the file's remaining bytes can fill at most, and the last load's store past them.
    static size_t TextRoomFor(size_t bytes) { return bytes / 4 * 3 + 3 + TableTextUnits::kUnitsPerLoad; }
    // The bounds check and a copy of the value's own size, which compiles to one load.
    template <class T> [[gnu::always_inline]] static T ReadValue(Cursor& at, T& value)
    {
        if (at.size - at.position < sizeof(T))
        {
            at.position = at.size;
            value = T{};
            return value;
        }
        std::memcpy(&value, at.bytes + at.position, sizeof(T));
        at.position += sizeof(T);
        at.sum = TableSum::Add(at.sum, TableSum::Of(value));
        return value;
    }
    template <class T> T ReadValue(T& value)
    {
        return AtCursor([&](Cursor& at) { return ReadValue(at, value); });
    }
    template <class Record, class Members, size_t... Group>
    [[gnu::always_inline]] void ReadGroups(Cursor& at, const Members& members, std::index_sequence<Group...>)
    {
        constexpr auto& groups = TableFields::kGroupsOf<Record>;
        (ReadGroup<groups[Group].first, groups[Group].count, groups[Group].text>(at, members), ...);
    }
    template <size_t First, size_t Count, bool Text, class Members>
    [[gnu::always_inline]] void ReadGroup(Cursor& at, const Members& members)
    {
        if constexpr (Text)
        {
            auto& field = std::get<First>(members);
            if constexpr (TableFields::IsArray<std::remove_cvref_t<decltype(field)>>::value)
                for (auto& text : field) ReadOneText(at, text);
            else
                ReadOneText(at, field);
        }
        else
        {
            [&]<size_t... Member>(std::index_sequence<Member...>)
            { ReadRun(at, std::get<First + Member>(members)...); }(std::make_index_sequence<Count>{});
        }
    }
    // A text's read and a cut run's are functions inlined by force, not lambdas: a lambda that the compiler made a
    // call of took the cursor's address, which then lived in memory as the reader's members had.
    template <class Text> [[gnu::always_inline]] void ReadOneText(Cursor& at, Text& text)
    {
        if (at.collectingTexts) [[likely]]
        {
            CollectText(at, text, Text::kLimit);
            return;
        }
        // A record read without a block of texts (in tests): each text then holds its own.
        Keep(at);
        ReadTableText(*std::construct_at(&text), Text::kLimit);
        at = CursorHere();
    }
    template <class Field> [[gnu::always_inline]] static void ReadEach(Cursor& at, Field& field)
    {
        if constexpr (TableFields::IsArray<Field>::value)
            for (auto& element : field) ReadValue(at, element);
        else
            ReadValue(at, field);
    }
    // Fixed-width fields that lie back to back in the record, as in the file: one copy, then the sum of each
    // field from the copy. A run that the file's end cuts is read field by field, so that the fields that fit
    // keep their values and the rest are zero, as a field alone would be.
    template <class First, class... Rest>
    [[gnu::always_inline]] static void ReadRun(Cursor& at, First& first, Rest&... rest)
    {
        constexpr size_t bytes = (sizeof(First) + ... + sizeof(Rest));
        if (at.size - at.position < bytes) [[unlikely]]
        {
            ReadEach(at, first);
            (ReadEach(at, rest), ...);
            return;
        }
        std::memcpy(static_cast<void*>(&first), at.bytes + at.position, bytes);
        at.position += bytes;
        at.sum = TableSum::Add(at.sum, static_cast<int64_t>((SumOf(first) + ... + SumOf(rest))));
    }
    // What a field adds to the sum, modulo 2^64 as the sum's additions wrap.
    template <class Field> static uint64_t SumOf(const Field& field)
    {
        if constexpr (TableFields::IsArray<Field>::value)
        {
            uint64_t sum = 0;
            // Unrolled: a loop over an array's few elements cost more in its count and jump than in its sums.
#pragma GCC unroll 16
            for (const auto& element : field) sum += static_cast<uint64_t>(TableSum::Of(element));
            return sum;
        }
        else
            return static_cast<uint64_t>(TableSum::Of(field));
    }
    template <class Char> int32_t ReadText(std::basic_string<Char>& text, int32_t limit);

    // Makes room for the bytes, keeping the first `kept`; the buffer only grows, so a reader that opens one file
    // after another allocates once for the largest and its bytes are never cleared before they are read over.
    void Reserve(size_t bytes, size_t kept);

    // The whole file is read when it opens; the fields are then taken from memory. The buffer begins on a cache
    // line: the kernel's copy of a file into memory that begins 16 bytes past one took three times as long. Past
    // the file's bytes it holds zeros that a text's last load may reach (TableTextUnits.h).
    static constexpr size_t kBufferAlignment = 64;
    static constexpr size_t kSlack = TableTextUnits::kLoadSlackBytes;
    // Zeros the slack past the file's bytes.
    void ClearSlack() { std::memset(m_buffer.get() + m_size, 0, kSlack); }
    struct FreeBytes
    {
        void operator()(uint8_t* bytes) const { ::operator delete[](bytes, std::align_val_t{kBufferAlignment}); }
    };
    std::unique_ptr<uint8_t[], FreeBytes> m_buffer;
    size_t m_capacity = 0;
    size_t m_size = 0;
    size_t m_position = 0;
    bool m_open = false;
    int64_t m_sum = 0;
    int32_t m_recordCount = 0;
    // The block of the texts being collected, and the end of those collected so far.
    TextBlock m_texts;
    char16_t* m_textEnd = nullptr;
    bool m_collectingTexts = false;
    std::string m_tableName;
    std::array<int32_t, 3> m_header{};
};
