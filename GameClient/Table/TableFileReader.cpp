/*
 * Loads a table file whole into one buffer and then hands out its values from memory. Open resets
 * the reader, builds the path for the mode and has one of two loaders fill the buffer, with zeroed
 * slack behind the file's bytes. The typed and text reads then move one shared position forward,
 * and add what they read to one shared sum. BeginTexts sizes its block from the bytes still
 * unread, so it belongs after Open and before the records, with TakeTexts after them.
 */
#include "GameClient/Table/TableFileReader.h"

#include "GameClient/Table/TableConfig.h"
#include "GameClient/Table/TableSum.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(std::endian::native == std::endian::little, "table files are little-endian and read in place");

TableFileReader::~TableFileReader()
{
    Close();
}

bool TableFileReader::Open(std::string_view root, std::string_view tableName, int32_t mode, bool headerOnly)
{
    // The size is zeroed before loading because an unknown mode, an overlong path or an empty
    // engine file never sets it; bytes kept from the previous file would otherwise still be
    // readable.
    m_size = 0;
    m_position = 0;
    m_open = false;
    m_tableName.assign(tableName);
    m_sum = 0;
    m_recordCount = 0;
    m_header = {};
    if (!LoadFile(root, TableConfig::LocalizedName(m_tableName), mode))
    {
        return false;
    }
    if (headerOnly)
    {
        // Taken without entering the sum. In a file of 6 bytes the first value is read, the second
        // finds only 2 bytes and moves the position to the end, so the second and third are both
        // 0.
        for (auto& value : m_header)
        {
            if (!Take(&value, sizeof(value)))
            {
                value = 0;
            }
        }
        return true;
    }
    if (!Take(&m_recordCount, sizeof(m_recordCount)))
    {
        m_recordCount = 0;
    }
    // A zero or negative count gives false, yet the file stays open and IsOpen still tells that it
    // was found.
    return m_recordCount > 0;
}

bool TableFileReader::LoadFile(std::string_view root, const std::string& fileName, int32_t mode)
{
    const std::string rootText(root);
    std::string path;
    switch (mode)
    {
    case kModeLooseFiles:
        path = OS::Format("%s/%s.res", rootText.c_str(), fileName.c_str());
        break;
    case kModeEngineBin:
        path = OS::Format("../bin/table/%s.res", fileName.c_str());
        break;
    case kModeEngineTable:
        path = OS::Format("table/%s.res", fileName.c_str());
        break;
    default:
        return false;
    }
    if (path.size() > kMaxPath)
    {
        return false;
    }
    m_open = mode == kModeLooseFiles ? LoadLooseFile(path) : LoadEngineFile(path);
    // A file that failed part way keeps no bytes, so that the reads' bounds checks alone find nothing to read.
    if (!m_open)
    {
        m_size = 0;
    }
    m_position = 0;
    return m_open;
}

bool TableFileReader::LoadLooseFile(const std::string& path)
{
    // The name as given first; only a name that is not there is looked for without regard to case. The file is
    // opened, measured and read by its descriptor, with no stream between: four system calls a file.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
    {
        descriptor = ::open(OS::ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0)
    {
        return false;
    }
    const bool whole = ReadWhole(descriptor);
    ::close(descriptor);
    return whole;
}

bool TableFileReader::ReadWhole(int descriptor)
{
    // Asked for a byte more than the file's size, a read that comes back short has met the end, so a file read
    // whole takes one read; a file that grows meanwhile is read on to its end.
    struct stat status{};
    // A failed fstat or a size of 0 is no error here: the loop below then starts with a small
    // request and grows as bytes arrive.
    const size_t size = ::fstat(descriptor, &status) == 0 && status.st_size > 0 ? static_cast<size_t>(status.st_size) : 0;
    Reserve(size + 1 + kSlack, 0);
    m_size = 0;
    for (;;)
    {
        // The slack is held back from every request, so ClearSlack has room whatever the file's
        // length. For 100 bytes in a new buffer 101 are wanted, and getting 100 ends the loop.
        const size_t wanted = m_capacity - kSlack - m_size;
        const ssize_t got = ::read(descriptor, m_buffer.get() + m_size, wanted);
        if (got < 0)
        {
            if (errno == EINTR) continue;
            return false;
        }
        m_size += static_cast<size_t>(got);
        if (static_cast<size_t>(got) < wanted)
        {
            ClearSlack();
            return true;
        }
        // The request was filled, so there may be more; the bytes read so far must be passed as
        // kept, or growing would drop them.
        Reserve(m_size + 4096 + kSlack, m_size);
    }
}

bool TableFileReader::LoadEngineFile(const std::string& path)
{
    std::unique_ptr<IVFileInStream> stream = Vision::File.Open(path);
    if (!stream)
    {
        return false;
    }
    const int64_t size = stream->GetSize();
    if (size > 0)
    {
        Reserve(static_cast<size_t>(size) + kSlack, 0);
        m_size = std::min<size_t>(stream->Read(m_buffer.get(), static_cast<size_t>(size)), static_cast<size_t>(size));
        ClearSlack();
    }
    return true;
}

void TableFileReader::Reserve(size_t bytes, size_t kept)
{
    if (bytes <= m_capacity)
    {
        return;
    }
    // At least doubling keeps the copies few when a file keeps growing while it is read.
    const size_t capacity = std::max(bytes, m_capacity * 2);
    std::unique_ptr<uint8_t[], FreeBytes> grown(
        static_cast<uint8_t*>(::operator new[](capacity, std::align_val_t{kBufferAlignment})));
    if (kept > 0)
    {
        std::memcpy(grown.get(), m_buffer.get(), kept);
    }
    m_buffer = std::move(grown);
    m_capacity = capacity;
}

void TableFileReader::Close()
{
    // The capacity must fall to 0 together with the buffer, or the next Reserve would find room in
    // memory that is gone.
    m_buffer.reset();
    m_capacity = 0;
    m_size = 0;
    m_position = 0;
    m_open = false;
}

uint8_t TableFileReader::ReadByte(uint8_t& value)
{
    return ReadValue(value);
}
int8_t TableFileReader::ReadSignedByte(int8_t& value)
{
    return ReadValue(value);
}
uint16_t TableFileReader::ReadShort(uint16_t& value)
{
    return ReadValue(value);
}
int16_t TableFileReader::ReadSignedShort(int16_t& value)
{
    return ReadValue(value);
}
uint32_t TableFileReader::ReadInt(uint32_t& value)
{
    return ReadValue(value);
}
int32_t TableFileReader::ReadSignedInt(int32_t& value)
{
    return ReadValue(value);
}
float TableFileReader::ReadFloat(float& value)
{
    return ReadValue(value);
}

// The position passes all the counted units, though the text ends at its first terminator: a wide
// count of 5 holding "ab", a terminator and two more units takes 10 bytes, gives "ab" and returns
// 10. The count itself is not summed.
template <class Char> int32_t TableFileReader::ReadText(std::basic_string<Char>& text, int32_t limit)
{
    int16_t count = 0;
    if (!Take(&count, sizeof(count)))
    {
        text.clear();
        return 0;
    }
    // Only the two count bytes are consumed here and the text keeps its old value, unlike the
    // cut-off cases, which clear it.
    if (count <= 0 || count > limit || count > kMaxTextLimit)
    {
        return 0;
    }
    const size_t bytes = static_cast<size_t>(count) * sizeof(Char);
    if (m_size - m_position < bytes)
    {
        m_position = m_size;
        text.clear();
        return 0;
    }
    // The text is taken straight from the file's bytes, up to its first terminator.
    const uint8_t* units = m_buffer.get() + m_position;
    m_position += bytes;
    size_t length = 0;
    if constexpr (std::is_same_v<Char, char16_t>)
    {
        m_sum = TableSum::Add(m_sum, TableSum::OfWideBytes(units, static_cast<size_t>(count)));
        // Both bytes are tested, as a unit such as 0x0100 has a zero low byte without being a
        // terminator. Going by bytes also suits units that start at an odd address.
        while (length < static_cast<size_t>(count) && (units[length * 2] | units[length * 2 + 1]) != 0)
        {
            ++length;
        }
    }
    else
    {
        const std::string_view narrow(reinterpret_cast<const char*>(units), bytes);
        m_sum = TableSum::Add(m_sum, TableSum::OfNarrow(narrow));
        // Without a terminator find gives npos, which the minimum turns into the full length.
        length = std::min(narrow.find('\0'), narrow.size());
    }
    text.resize(length);
    std::memcpy(text.data(), units, length * sizeof(Char));
    return static_cast<int32_t>(bytes);
}

int32_t TableFileReader::ReadTableText(TableText& text, int32_t limit)
{
    if (!m_collectingTexts)
    {
        // Starts from the field's present text, so that a count out of range writes the same text
        // back.
        std::u16string read = text;
        const int32_t bytes = ReadWString(read, limit);
        text = read;
        return bytes;
    }
    return AtCursor([&](Cursor& at) { return CollectText(at, text, limit); });
}

void TableFileReader::BeginTexts()
{
    // Comes from malloc because TakeTexts cuts it with realloc. If the allocation fails,
    // collecting stays off and each text gets storage of its own.
    m_texts.reset(static_cast<char16_t*>(std::malloc(TextRoomFor(GetRemainingBytes()) * sizeof(char16_t))));
    m_textEnd = m_texts.get();
    m_collectingTexts = m_texts != nullptr;
}

TableFileReader::TextBlock TableFileReader::TakeTexts(std::ptrdiff_t& moved)
{
    moved = 0;
    m_collectingTexts = false;
    const size_t units = static_cast<size_t>(m_textEnd - m_texts.get());
    m_textEnd = nullptr;
    // No text was stored, so no field points into the block and it can go; this also keeps realloc
    // from being asked for size 0.
    if (units == 0)
    {
        m_texts.reset();
        return nullptr;
    }
    // Cut in place by the allocator as a rule; should it move the block, its texts move with it.
    const uintptr_t before = reinterpret_cast<uintptr_t>(m_texts.get());
    void* cut = std::realloc(m_texts.get(), units * sizeof(char16_t));
    // A failed realloc leaves the old block valid, so it is handed over uncut and moved stays 0.
    if (cut == nullptr)
    {
        return std::move(m_texts);
    }
    // Released, not reset: realloc has already taken over the old block, and freeing it again
    // would be a double free.
    static_cast<void>(m_texts.release());
    moved = static_cast<std::ptrdiff_t>(reinterpret_cast<uintptr_t>(cut) - before);
    return TextBlock(static_cast<char16_t*>(cut));
}

int32_t TableFileReader::ReadWString(std::u16string& text, int32_t limit)
{
    return ReadText(text, limit);
}

int32_t TableFileReader::ReadString(std::string& text, int32_t limit)
{
    return ReadText(text, limit);
}

