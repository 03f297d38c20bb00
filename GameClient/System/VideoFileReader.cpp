/*
 * Adapts a file stream of the engine to the reference-counted reader interface of the video
 * decoder library. Open puts a stream in m_stream and Close drops it; reading and positioning go
 * straight to that stream, and without one they answer 0 bytes or -1.
 */
#include "GameClient/System/VideoFileReader.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr int64_t kNoStream = -1;

// Clips may be named from the data root ("\Movie\Logo2.avi"); the file system finds them below its
// directories.
std::string DataPath(const std::string& path)
{
    // "\Movie\Logo2.avi" becomes "Movie\Logo2.avi"; a path of separators alone becomes empty, and
    // Open then opens nothing.
    const size_t start = path.find_first_not_of("\\/");
    return start == std::string::npos ? std::string() : path.substr(start);
}
} // namespace

VideoFileReader::VideoFileReader() = default;

VideoFileReader::~VideoFileReader()
{
    Close();
}

int32_t VideoFileReader::QueryInterface(const void* /*interfaceId*/, void** out)
{
    if (out) *out = nullptr;
    return Media::kResultNotImplemented;
}

uint32_t VideoFileReader::AddRef()
{
    return ++m_references;
}

uint32_t VideoFileReader::Release()
{
    // The count is kept in a local because the member is gone after the delete. It starts at 0, so
    // an AddRef must come before the first Release.
    const uint32_t left = --m_references;
    if (left == 0) delete this;
    return left;
}

int32_t VideoFileReader::Open(const std::u16string& path)
{
    Close();
    const std::string converted = OS::Utf16ToUtf8(path);
    // The name is tried as given first; the leading separators are dropped only when that finds
    // nothing.
    const std::string found = Vision::File.Exists(converted) ? converted : DataPath(converted);
    if (!found.empty()) m_stream = Vision::File.Open(found);
    if (m_stream) return Media::kResultOk;
    CDebugLog::GetInstance()->ShowLog(0, "VideoFileReader::Open>> Not found(%s)", converted.c_str());
    return Media::kResultFailed;
}

void VideoFileReader::Close()
{
    m_stream.reset();
}

uint32_t VideoFileReader::Read(void* buffer, uint32_t size)
{
    if (!m_stream || !buffer) return 0;
    return static_cast<uint32_t>(m_stream->Read(buffer, size));
}

int64_t VideoFileReader::SetPosition(int64_t position)
{
    if (!m_stream || !m_stream->SetPos(position)) return kNoStream;
    return position;
}

int64_t VideoFileReader::GetPosition()
{
    return m_stream ? m_stream->GetPos() : kNoStream;
}

int64_t VideoFileReader::GetSize()
{
    return m_stream ? m_stream->GetSize() : kNoStream;
}
