/*
 * Reads and writes nested chunks over one byte buffer in memory. Reading moves m_position forward
 * and keeps a stack of end offsets, whose top bounds the reads; writing appends and keeps a stack
 * of the places where lengths are still to be filled in. Open, OpenFromBytes and BeginWriting all
 * start from Close, which resets both stacks. Chunks nest strictly, since closing or ending one
 * touches only the top of its stack.
 */
#include "Platform/Engine/VChunkFile.h"

#include "Platform/Engine/VisFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

static_assert(std::endian::native == std::endian::little, "chunk files are little-endian as the host");

namespace
{
constexpr size_t kHeaderSize = 8;
} // namespace

bool VChunkFile::Open(std::string_view path)
{
    Close();
    std::unique_ptr<IVFileInStream> stream = Vision::File.Open(path);
    if (!stream)
        return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(stream->GetSize(), 0)));
    // Keeps only the bytes actually delivered, so a short read does not leave zeros that would
    // pass for file content.
    bytes.resize(stream->Read(bytes.data(), bytes.size()));
    OpenFromBytes(std::move(bytes), path);
    return true;
}

void VChunkFile::OpenFromBytes(std::vector<uint8_t> bytes, std::string_view name)
{
    Close();
    m_bytes = std::move(bytes);
    m_fileName = name;
    m_open = true;
}

void VChunkFile::Close()
{
    m_bytes.clear();
    m_fileName.clear();
    m_position = 0;
    m_chunkEnds.clear();
    m_chunkStarts.clear();
    m_open = false;
}

size_t VChunkFile::Limit() const
{
    return m_chunkEnds.empty() ? m_bytes.size() : m_chunkEnds.back();
}

size_t VChunkFile::GetRemaining() const
{
    return Limit() - std::min(m_position, Limit());
}

bool VChunkFile::HasRoomFor(int64_t count, size_t recordSize) const
{
    // The sign is tested first, because a negative count would turn into a huge one in the cast.
    return count >= 0 && static_cast<uint64_t>(count) * recordSize <= GetRemaining();
}

bool VChunkFile::OpenChunk(uint32_t* identifier, uint32_t* rawLength)
{
    uint32_t header[2] = {};
    if (!m_open || !Read(header, kHeaderSize))
        return false;
    if (identifier)
        *identifier = header[0];
    if (rawLength)
        *rawLength = header[1];
    // Reading the header has already moved m_position to the payload. A length beyond the
    // enclosing chunk is cut to what is left there: 100 claimed with 40 bytes left ends the chunk
    // after 40.
    m_chunkEnds.push_back(m_position + std::min<size_t>(header[1], GetRemaining()));
    return true;
}

bool VChunkFile::CloseChunk()
{
    if (m_chunkEnds.empty())
        return false;
    m_position = m_chunkEnds.back();
    m_chunkEnds.pop_back();
    return true;
}

bool VChunkFile::Read(void* buffer, size_t size)
{
    // Comparing with the remaining bytes, not adding size to the position, keeps a huge size from
    // wrapping around.
    if (!m_open || size > GetRemaining())
        return false;
    if (size == 0)
        return true; // an empty read may come with no buffer at all
    std::memcpy(buffer, m_bytes.data() + m_position, size);
    m_position += size;
    return true;
}

bool VChunkFile::ReadString(char* buffer, size_t bufferSize)
{
    const size_t start = m_position;
    int32_t length = 0;
    if (bufferSize == 0 || !ReadInt(length))
        return false;
    if (length < 0 || static_cast<size_t>(length) > GetRemaining())
    {
        // Gives back the length's four bytes, so that a failed read takes nothing.
        m_position = start;
        return false;
    }
    // With a bufferSize of 8, a string of 20 bytes keeps 7 characters, yet the position moves on
    // by all 20.
    const size_t kept = std::min(static_cast<size_t>(length), bufferSize - 1);
    std::memcpy(buffer, m_bytes.data() + m_position, kept);
    buffer[kept] = '\0';
    m_position += static_cast<size_t>(length);
    return true;
}

void VChunkFile::BeginWriting()
{
    Close();
}

void VChunkFile::StartChunk(uint32_t identifier)
{
    WriteDWord(identifier);
    // Remembers where the length field goes; the zero written next holds its place until EndChunk.
    m_chunkStarts.push_back(m_bytes.size());
    WriteDWord(0);
}

bool VChunkFile::EndChunk()
{
    if (m_chunkStarts.empty())
        return false;
    const size_t lengthAt = m_chunkStarts.back();
    m_chunkStarts.pop_back();
    // Counts the payload without the field itself: a field at offset 4 in a buffer of 18 bytes
    // gives 10.
    const uint32_t length = static_cast<uint32_t>(m_bytes.size() - lengthAt - sizeof(uint32_t));
    std::memcpy(m_bytes.data() + lengthAt, &length, sizeof length);
    return true;
}

void VChunkFile::Write(const void* buffer, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void VChunkFile::WriteString(std::string_view text)
{
    WriteInt(static_cast<int32_t>(text.size()));
    Write(text.data(), text.size());
}

bool VChunkFile::SaveAs(const std::string& path) const
{
    if (!m_chunkStarts.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(m_bytes.data()), static_cast<std::streamsize>(m_bytes.size()));
    return static_cast<bool>(file);
}
