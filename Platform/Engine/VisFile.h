#pragma once
// The engine's file system: data directories searched in registration order, Windows-form paths
// ("Table\Tb_Item.res") found regardless of case, and the record of files asked for but not found, which
// the client writes out as its missing-asset report.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class IVFileInStream
{
public:
    virtual ~IVFileInStream() = default;

    // Returns the number of bytes read; fewer than asked at the end of the file.
    virtual size_t Read(void* buffer, size_t size) = 0;
    virtual int64_t GetSize() const = 0;
    virtual int64_t GetPos() const = 0;
    // False when the position lies outside the file; the position is then unchanged.
    virtual bool SetPos(int64_t position) = 0;
    virtual bool IsEOF() const = 0;
    // The stored path the stream was opened from.
    virtual const char* GetFileName() const = 0;
};

class IVFileOutStream
{
public:
    virtual ~IVFileOutStream() = default;

    virtual size_t Write(const void* buffer, size_t size) = 0;
    virtual bool Flush() = 0;
    virtual const char* GetFileName() const = 0;
};

class VisFile_cl
{
public:
    // Directories are kept in the order given; adding one twice keeps its first place.
    bool AddDataDirectory(std::string_view path);
    bool RemoveDataDirectory(std::string_view path);
    void RemoveAllDataDirectories();
    std::vector<std::string> GetDataDirectories() const;

    // A relative path is looked for in each data directory in turn; an absolute one is opened as it stands.
    // A file found nowhere is added to the missing-file record and gives null.
    std::unique_ptr<IVFileInStream> Open(std::string_view path);
    bool Exists(std::string_view path) const;
    // Asks for the file to be cached in the background; the engine's loading task exists (true) only for a
    // file found in the data directories. The stand-in reads on demand, so caching does nothing further.
    bool PrecacheFile(std::string_view path) const { return Exists(path); }
    // The whole file as text, as Open finds it; false (text unchanged) when it is found nowhere.
    bool ReadText(std::string_view path, std::string& text);
    // The stored path of a file, or empty when it is found nowhere.
    std::string Find(std::string_view path) const;

    // Creates (or truncates) a file; a relative path is placed in the first data directory. Null when the
    // file cannot be created.
    std::unique_ptr<IVFileOutStream> Create(std::string_view path);

    // Whether the engine runs inside its editor; the shipped client never does, a test may say so.
    void SetInEditor(bool inEditor) { m_inEditor = inEditor; }
    bool IsInEditor() const { return m_inEditor; }

    // Files not found are recorded only while this is on (it starts off).
    void SetRecordMissingFiles(bool record);
    bool GetRecordMissingFiles() const;
    std::vector<std::string> GetMissingFiles() const;
    void ClearMissingFiles();

    // Packing metadata: where packed content lives. The stand-in keeps what it is given; archives are read as
    // folders of the same name.
    struct PackingEntry
    {
        std::string path;
        bool subfolder = false;
        std::string outPath;
        bool operator==(const PackingEntry&) const = default;
    };
    void SetUsePackingMetaData(bool use);
    bool GetUsePackingMetaData() const;
    void AddPackingFileMetaData(std::string_view path, bool subfolder, std::string_view outPath);
    void SetPackingMetaDataSearchStartNode(std::string_view node);
    std::string GetPackingMetaDataSearchStartNode() const;
    std::vector<PackingEntry> GetPackingFileMetaData() const;
    void ClearPackingFileMetaData();

private:
    std::string FindLocked(std::string_view path) const;

    mutable std::mutex m_lock;
    std::vector<std::string> m_dataDirectories;
    std::vector<std::string> m_missingFiles;
    bool m_recordMissingFiles = false;
    bool m_usePackingMetaData = false;
    std::atomic<bool> m_inEditor{false};
    std::vector<PackingEntry> m_packing;
    std::string m_packingSearchStart;
};

namespace Vision
{
extern VisFile_cl File;
}
