#pragma once
// The engine's chunk files: nested chunks, each an identifier and a length (32 bits each, little-endian) followed
// by its payload. A reader opens chunks without naming an identifier, reads values from the innermost open
// chunk and, closing a chunk, skips whatever of it was not read. A read never passes the end of the innermost
// open chunk, of any chunk around it, or of the file. A string is a 32-bit length followed by its bytes.
// The same class writes: chunks are begun and ended (their lengths filled in), values appended, the bytes saved.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class VChunkFile
{
public:
    // Reading. Open takes the whole file through the engine's file system; false when it is found nowhere.
    bool Open(std::string_view path);
    void OpenFromBytes(std::vector<uint8_t> bytes, std::string_view name = "");
    bool IsOpen() const { return m_open; }
    const char* GetFileName() const { return m_fileName.c_str(); }
    void Close();

    // Opens the next chunk of the innermost open one (of the file when none is open); false when no whole header
    // is left. The identifier and the length field are reported as they stand in the file, even a length that
    // runs past the chunk around it: reads stay inside both.
    bool OpenChunk(uint32_t* identifier = nullptr, uint32_t* rawLength = nullptr);
    // Skips what is left of the innermost open chunk; false when none is open.
    bool CloseChunk();
    int GetOpenChunkCount() const { return static_cast<int>(m_chunkEnds.size()); }
    // Bytes left in the innermost open chunk (in the file when none is open).
    size_t GetRemaining() const;
    // Whether count records of that size can still be in the innermost open chunk: a count read from a file is
    // believed only then, so that a damaged count never makes a reader allocate what the file cannot hold.
    bool HasRoomFor(int64_t count, size_t recordSize) const;

    // Each read takes the value at the position and advances past it; false (nothing taken) when fewer bytes are
    // left than the value needs.
    bool Read(void* buffer, size_t size);
    bool ReadChar(uint8_t& value) { return Read(&value, sizeof value); }
    bool ReadShort(int16_t& value) { return Read(&value, sizeof value); }
    bool ReadInt(int32_t& value) { return Read(&value, sizeof value); }
    bool ReadDWord(uint32_t& value) { return Read(&value, sizeof value); }
    bool ReadFloat(float& value) { return Read(&value, sizeof value); }
    // Reads a string into a buffer of bufferSize bytes: at most bufferSize - 1 characters are kept, always ended
    // by a zero; the rest of the string is passed over. False (buffer unchanged) for a length that does not fit.
    bool ReadString(char* buffer, size_t bufferSize);

    // Writing, into memory until saved.
    void BeginWriting();
    void StartChunk(uint32_t identifier);
    // Ends the innermost started chunk and fills in its length; false when none is started.
    bool EndChunk();
    void Write(const void* buffer, size_t size);
    void WriteChar(uint8_t value) { Write(&value, sizeof value); }
    void WriteShort(int16_t value) { Write(&value, sizeof value); }
    void WriteInt(int32_t value) { Write(&value, sizeof value); }
    void WriteDWord(uint32_t value) { Write(&value, sizeof value); }
    void WriteFloat(float value) { Write(&value, sizeof value); }
    void WriteString(std::string_view text);
    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }
    // Writes the bytes to a file at that path (not through the data directories); false when it cannot be
    // written or a chunk is still open.
    bool SaveAs(const std::string& path) const;

private:
    size_t Limit() const;

    std::vector<uint8_t> m_bytes;
    std::string m_fileName;
    size_t m_position = 0;
    std::vector<size_t> m_chunkEnds;
    std::vector<size_t> m_chunkStarts;
    bool m_open = false;
};
