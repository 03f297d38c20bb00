#pragma once
// The reader the video decoder library reads a clip through, so that clips come from the program's file system
// (data directories and archives) rather than the operating system's files. Reference counted: the library
// holds a reference while it uses the reader; the last release deletes the reader.
#include <cstdint>
#include <string>

namespace Media
{
constexpr int32_t kResultOk = 0;
constexpr int32_t kResultNotImplemented = static_cast<int32_t>(0x80004001u);
constexpr int32_t kResultFailed = static_cast<int32_t>(0x80004005u);
} // namespace Media

class IVideoFileReader
{
public:
    // Interface queries are not answered.
    virtual int32_t QueryInterface(const void* interfaceId, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    // Media::kResultOk when the file is open; a reader opens one file at a time.
    virtual int32_t Open(const std::u16string& path) = 0;
    virtual void Close() = 0;
    // The number of bytes read.
    virtual uint32_t Read(void* buffer, uint32_t size) = 0;
    // From the start of the file; the position reached, or -1.
    virtual int64_t SetPosition(int64_t position) = 0;
    virtual int64_t GetPosition() = 0;
    virtual int64_t GetSize() = 0;

protected:
    virtual ~IVideoFileReader() = default;
};
