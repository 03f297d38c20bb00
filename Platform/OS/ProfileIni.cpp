#include "Platform/OS/ProfileIni.h"

#include "Platform/OS/PathResolve.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace OS
{
namespace
{
thread_local uint32_t t_lastError = kErrorSuccess;
std::mutex g_fileLock;

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

struct IniFile
{
    std::vector<std::string> lines;
    std::string newline = "\r\n";
    bool present = false;
    bool changed = false;
};

// The files of the thread's open batches, by resolved path.
struct BatchFiles
{
    int32_t depth = 0;
    std::map<std::string, IniFile> files;
    // The stored path of each name the batch was given, so that a name is looked up on disk once.
    std::map<std::string, std::string, std::less<>> paths;
};
thread_local BatchFiles t_batch;

std::string ProfilePath(std::string_view file)
{
    if (t_batch.depth == 0)
        return ResolvePath(file);
    auto at = t_batch.paths.find(file);
    if (at == t_batch.paths.end())
        at = t_batch.paths.emplace(std::string(file), ResolvePath(file)).first;
    return at->second;
}

bool ReadIni(const std::string& path, IniFile& ini)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    ini.present = true;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (text.find("\r\n") == std::string::npos && text.find('\n') != std::string::npos)
        ini.newline = "\n";
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ini.lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

std::optional<std::string_view> KeyName(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, equals));
}

// Index range [first, end) of the lines inside a section (after its header), or nullopt.
struct SectionRange
{
    size_t header = 0;
    size_t first = 0;
    size_t end = 0;
};

std::optional<SectionRange> FindSection(const IniFile& ini, std::string_view section)
{
    for (size_t i = 0; i < ini.lines.size(); ++i)
    {
        const auto name = SectionName(ini.lines[i]);
        if (!name || !EqualsIgnoreCase(*name, section))
            continue;
        SectionRange range{i, i + 1, i + 1};
        while (range.end < ini.lines.size() && !SectionName(ini.lines[range.end]))
            ++range.end;
        return range;
    }
    return std::nullopt;
}

std::optional<size_t> FindKey(const IniFile& ini, const SectionRange& range, std::string_view key)
{
    for (size_t i = range.first; i < range.end; ++i)
    {
        const auto name = KeyName(ini.lines[i]);
        if (name && EqualsIgnoreCase(*name, key))
            return i;
    }
    return std::nullopt;
}

// The batch's copy of the file (read on first use), or the file read now into `own`. Null when it is not there.
const IniFile* LoadIni(std::string_view file, IniFile& own)
{
    const std::string path = ProfilePath(file);
    if (t_batch.depth > 0)
    {
        auto [at, added] = t_batch.files.try_emplace(path);
        if (added)
        {
            std::lock_guard lock(g_fileLock);
            ReadIni(path, at->second);
        }
        return at->second.present ? &at->second : nullptr;
    }
    std::lock_guard lock(g_fileLock);
    return ReadIni(path, own) ? &own : nullptr;
}

// Through a side file renamed over the old one, so that a stop part-way never leaves half a file.
bool WriteIni(const std::string& path, const IniFile& ini)
{
    const std::string side = path + ".new";
    {
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        for (const auto& line : ini.lines)
            out << line << ini.newline;
        out.flush();
        if (!out)
        {
            out.close();
            std::remove(side.c_str());
            return false;
        }
    }
    if (std::rename(side.c_str(), path.c_str()) == 0)
        return true;
    std::remove(side.c_str());
    return false;
}

std::optional<std::string> ReadValue(std::string_view section, std::string_view key, std::string_view file)
{
    IniFile own;
    const IniFile* found = LoadIni(file, own);
    if (!found)
        return std::nullopt;
    const IniFile& ini = *found;
    const auto range = FindSection(ini, section);
    if (!range)
        return std::nullopt;
    const auto line = FindKey(ini, *range, key);
    if (!line)
        return std::nullopt;
    const std::string_view text = ini.lines[*line];
    return std::string(Unquote(Trim(text.substr(text.find('=') + 1))));
}

int32_t ParseProfileInt(std::string_view text)
{
    const std::string value(text);
    const char* begin = value.c_str();
    const bool negative = *begin == '-';
    const char* digits = (negative || *begin == '+') ? begin + 1 : begin;
    const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const unsigned long long magnitude = std::strtoull(hex ? digits + 2 : digits, nullptr, hex ? 16 : 10);
    const auto bits = static_cast<uint32_t>(magnitude);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}
} // namespace

uint32_t GetLastError()
{
    return t_lastError;
}

void SetLastError(uint32_t error)
{
    t_lastError = error;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::string_view file, uint32_t bufferSize)
{
    const size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
    const auto value = ReadValue(section, key, file);
    SetLastError(value ? kErrorSuccess : kErrorFileNotFound);
    std::string result = value ? *value : std::string(Trim(defaultValue));
    if (result.size() > limit)
        result.resize(limit);
    return result;
}

int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                             std::string_view file)
{
    const auto value = ReadValue(section, key, file);
    SetLastError(value ? kErrorSuccess : kErrorFileNotFound);
    return value ? ParseProfileInt(*value) : defaultValue;
}

bool IsNotIniFile(std::string_view file)
{
    IniFile own;
    const IniFile* ini = LoadIni(file, own);
    if (!ini)
        return false;
    bool holdsSection = false;
    bool holdsText = false;
    for (const auto& line : ini->lines)
    {
        if (line.find('\0') != std::string::npos)
            return true;
        const std::string_view text = Trim(line);
        holdsSection = holdsSection || SectionName(text);
        holdsText = holdsText || (!text.empty() && text.front() != ';');
    }
    return holdsText && !holdsSection;
}

namespace
{
// Applies one write to the lines; false when nothing changes.
bool ApplyWrite(IniFile& ini, std::string_view section, std::string_view key, std::optional<std::string_view> value)
{
    const std::string entry = std::string(key) + "=" + std::string(value.value_or(""));
    auto range = FindSection(ini, section);
    if (!range && !value)
        return false;
    if (!range)
    {
        ini.lines.push_back("[" + std::string(section) + "]");
        ini.lines.push_back(entry);
    }
    else if (const auto line = FindKey(ini, *range, key))
    {
        if (value)
            ini.lines[*line] = entry;
        else
            ini.lines.erase(ini.lines.begin() + static_cast<ptrdiff_t>(*line));
    }
    else if (value)
    {
        // After the section's last non-blank line, so that a blank line before the next section stays.
        size_t at = range->end;
        while (at > range->first && Trim(ini.lines[at - 1]).empty())
            --at;
        ini.lines.insert(ini.lines.begin() + static_cast<ptrdiff_t>(at), entry);
    }
    else
        return false;
    return true;
}
} // namespace

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                               std::string_view file)
{
    const std::string path = ProfilePath(file);
    if (t_batch.depth > 0)
    {
        IniFile unused;
        LoadIni(file, unused);
        IniFile& ini = t_batch.files[path];
        ini.changed = ApplyWrite(ini, section, key, value) || ini.changed;
        ini.present = ini.present || ini.changed;
        return true;
    }
    std::lock_guard lock(g_fileLock);
    IniFile ini;
    ReadIni(path, ini);
    if (!ApplyWrite(ini, section, key, value))
        return true;
    return WriteIni(path, ini);
}

ProfileBatch::ProfileBatch()
{
    ++t_batch.depth;
}

ProfileBatch::~ProfileBatch()
{
    if (t_batch.depth == 1)
        Flush();
    if (--t_batch.depth == 0)
    {
        t_batch.files.clear();
        t_batch.paths.clear();
    }
}

bool ProfileBatch::Flush()
{
    bool written = true;
    std::lock_guard lock(g_fileLock);
    for (auto& [path, ini] : t_batch.files)
    {
        if (!ini.changed)
            continue;
        if (!WriteIni(path, ini))
        {
            std::fprintf(stderr, "ProfileBatch::Flush: cannot write %s\n", path.c_str());
            written = false;
        }
        ini.changed = false;
    }
    return written;
}
} // namespace OS
