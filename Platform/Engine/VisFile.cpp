/*
 * Finds files by searching the data directories in order, and opens them as in-memory input
 * streams or as output streams on disk. Reading goes from Open through FindLocked, which picks the
 * path, to a stream holding a copy of the bytes. Failed opens can be recorded for later reading.
 * One lock guards the directories, the record of missing files and the packing data, and the
 * getters return copies so that callers can use them after it is released.
 */
#include "Platform/Engine/VisFile.h"

#include "Platform/OS/PathResolve.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace Vision
{
VisFile_cl File;
}

namespace
{
// A directory of the same name does not count as a file; a symbolic link to a file does, as stat
// follows links.
bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads the whole file at open: table, script and option files are small, and a stream that owns its bytes
// cannot be disturbed by the file changing underneath.
class VMemoryInStream final : public IVFileInStream
{
public:
    VMemoryInStream(std::string fileName, std::vector<char> bytes)
        : m_fileName(std::move(fileName)), m_bytes(std::move(bytes))
    {
    }

    size_t Read(void* buffer, size_t size) override
    {
        // The position never passes the size, so the subtraction cannot wrap. With 10 bytes and
        // the position at 8, a read of 4 gives 2 bytes and the next one gives 0.
        const size_t n = std::min(size, m_bytes.size() - m_position);
        if (n > 0) std::memcpy(buffer, m_bytes.data() + m_position, n);
        m_position += n;
        return n;
    }
    int64_t GetSize() const override { return static_cast<int64_t>(m_bytes.size()); }
    int64_t GetPos() const override { return static_cast<int64_t>(m_position); }
    bool SetPos(int64_t position) override
    {
        // The size itself is a valid position, meaning end of file. A refused position leaves the
        // old one in place.
        if (position < 0 || position > GetSize()) return false;
        m_position = static_cast<size_t>(position);
        return true;
    }
    bool IsEOF() const override { return m_position >= m_bytes.size(); }
    const char* GetFileName() const override { return m_fileName.c_str(); }

private:
    std::string m_fileName;
    std::vector<char> m_bytes;
    size_t m_position = 0;
};

class VDiskOutStream final : public IVFileOutStream
{
public:
    VDiskOutStream(std::string fileName, std::ofstream stream)
        : m_fileName(std::move(fileName)), m_stream(std::move(stream))
    {
    }

    size_t Write(const void* buffer, size_t size) override
    {
        // The result is all or nothing: a failed stream gives 0, and later writes also give 0
        // because its error state stays set.
        m_stream.write(static_cast<const char*>(buffer), static_cast<std::streamsize>(size));
        return m_stream ? size : 0;
    }
    bool Flush() override { return static_cast<bool>(m_stream.flush()); }
    const char* GetFileName() const override { return m_fileName.c_str(); }

private:
    std::string m_fileName;
    std::ofstream m_stream;
};

std::string NormalisedDirectory(std::string_view path)
{
    std::string directory = OS::ToNativeSeparators(path);
    // `data/` and `data` become the same entry, so adding and removing match. The size check keeps
    // the root `/` from becoming empty.
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    return directory;
}
} // namespace

bool VisFile_cl::AddDataDirectory(std::string_view path)
{
    if (path.empty()) return false;
    std::lock_guard lock(m_lock);
    const std::string directory = NormalisedDirectory(path);
    // A directory added again keeps its first place, and with it its rank in the search.
    if (std::find(m_dataDirectories.begin(), m_dataDirectories.end(), directory) == m_dataDirectories.end())
        m_dataDirectories.push_back(directory);
    return true;
}

bool VisFile_cl::RemoveDataDirectory(std::string_view path)
{
    std::lock_guard lock(m_lock);
    return std::erase(m_dataDirectories, NormalisedDirectory(path)) > 0;
}

void VisFile_cl::RemoveAllDataDirectories()
{
    std::lock_guard lock(m_lock);
    m_dataDirectories.clear();
}

std::vector<std::string> VisFile_cl::GetDataDirectories() const
{
    std::lock_guard lock(m_lock);
    return m_dataDirectories;
}

// Takes no lock itself; Find and Open call it with m_lock held. An absolute path bypasses the data
// directories. Otherwise the first directory that has the file wins, and an empty string means not
// found.
std::string VisFile_cl::FindLocked(std::string_view path) const
{
    if (path.empty()) return {};
    if (OS::IsAbsolutePath(path))
    {
        std::string resolved = OS::ResolvePath(path);
        return IsRegularFile(resolved) ? resolved : std::string();
    }
    for (const auto& directory : m_dataDirectories)
    {
        std::string resolved = OS::ResolvePath(OS::JoinPath(directory, path));
        if (IsRegularFile(resolved)) return resolved;
    }
    return {};
}

bool VisFile_cl::ReadText(std::string_view path, std::string& text)
{
    auto stream = Open(path);
    if (!stream) return false;
    std::string read(static_cast<size_t>(stream->GetSize()), '\0');
    // Cut to the bytes actually read. The caller's text is replaced only after a successful open.
    read.resize(stream->Read(read.data(), read.size()));
    text = std::move(read);
    return true;
}

std::string VisFile_cl::Find(std::string_view path) const
{
    std::lock_guard lock(m_lock);
    return FindLocked(path);
}

bool VisFile_cl::Exists(std::string_view path) const
{
    return !Find(path).empty();
}

std::unique_ptr<IVFileInStream> VisFile_cl::Open(std::string_view path)
{
    std::lock_guard lock(m_lock);
    std::string found = FindLocked(path);
    std::ifstream in(found, std::ios::binary);
    // A file that was found but cannot be opened counts as missing too.
    if (found.empty() || !in)
    {
        if (!m_recordMissingFiles) return nullptr;
        std::string missing(path);
        // Recorded once, under the path as it was asked for. Find and Exists leave no record.
        if (std::find(m_missingFiles.begin(), m_missingFiles.end(), missing) == m_missingFiles.end())
            m_missingFiles.push_back(std::move(missing));
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_unique<VMemoryInStream>(std::move(found), std::move(bytes));
}

std::unique_ptr<IVFileOutStream> VisFile_cl::Create(std::string_view path)
{
    std::string target;
    {
        std::lock_guard lock(m_lock);
        // A relative path goes into the first data directory, whichever directory a file of that
        // name would be read from. With no data directory, the path is resolved as given.
        const bool relative = !OS::IsAbsolutePath(path) && !m_dataDirectories.empty();
        target = OS::ResolvePath(relative ? OS::JoinPath(m_dataDirectories.front(), path) : std::string(path));
    }
    // Truncation empties an existing file at once, before anything is written. The open fails when
    // the parent directory does not exist, as the stream does not create it.
    std::ofstream stream(target, std::ios::binary | std::ios::trunc);
    if (!stream) return nullptr;
    return std::make_unique<VDiskOutStream>(std::move(target), std::move(stream));
}

std::vector<std::string> VisFile_cl::GetMissingFiles() const
{
    std::lock_guard lock(m_lock);
    return m_missingFiles;
}

void VisFile_cl::ClearMissingFiles()
{
    std::lock_guard lock(m_lock);
    m_missingFiles.clear();
}

void VisFile_cl::SetRecordMissingFiles(bool record)
{
    std::lock_guard lock(m_lock);
    m_recordMissingFiles = record;
}

bool VisFile_cl::GetRecordMissingFiles() const
{
    std::lock_guard lock(m_lock);
    return m_recordMissingFiles;
}

void VisFile_cl::SetUsePackingMetaData(bool use)
{
    std::lock_guard lock(m_lock);
    m_usePackingMetaData = use;
}

bool VisFile_cl::GetUsePackingMetaData() const
{
    std::lock_guard lock(m_lock);
    return m_usePackingMetaData;
}

void VisFile_cl::AddPackingFileMetaData(std::string_view path, bool subfolder, std::string_view outPath)
{
    std::lock_guard lock(m_lock);
    // Entries are appended in call order, with duplicates kept.
    m_packing.push_back({std::string(path), subfolder, std::string(outPath)});
}

void VisFile_cl::SetPackingMetaDataSearchStartNode(std::string_view node)
{
    std::lock_guard lock(m_lock);
    m_packingSearchStart = node;
}

std::string VisFile_cl::GetPackingMetaDataSearchStartNode() const
{
    std::lock_guard lock(m_lock);
    return m_packingSearchStart;
}

std::vector<VisFile_cl::PackingEntry> VisFile_cl::GetPackingFileMetaData() const
{
    std::lock_guard lock(m_lock);
    return m_packing;
}

void VisFile_cl::ClearPackingFileMetaData()
{
    std::lock_guard lock(m_lock);
    // Clears the entries and the search start node together, but leaves the use flag as it was.
    m_packing.clear();
    m_packingSearchStart.clear();
}
