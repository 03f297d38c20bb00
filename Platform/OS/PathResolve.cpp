#include "Platform/OS/PathResolve.h"

#include <cctype>
#include <dirent.h>
#include <sys/stat.h>

namespace OS
{
namespace
{
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Finds `name` in `directory` without regard to case; empty when no entry matches.
std::string FindEntryIgnoringCase(const std::string& directory, std::string_view name)
{
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir)
        return {};
    std::string found;
    while (const dirent* entry = ::readdir(dir))
    {
        if (EqualsIgnoreCase(entry->d_name, name))
        {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}
} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The names compared are ASCII, and the program's UTF-8 locale folds nothing else: a fold of our own spares
    // the library call per character (the movie values are looked up by name many times a frame).
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

std::string ToNativeSeparators(std::string_view path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path)
    {
        const char native = c == '\\' ? '/' : c;
        if (native == '/' && !out.empty() && out.back() == '/')
            continue;
        out.push_back(native);
    }
    return out;
}

bool IsAbsolutePath(std::string_view path)
{
    return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

std::string FileNameWithoutExtension(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(name.substr(0, name.find_last_of('.')));
}

std::string JoinPath(std::string_view directory, std::string_view relative)
{
    std::string joined = ToNativeSeparators(directory);
    const std::string tail = ToNativeSeparators(relative);
    if (joined.empty())
        return tail;
    if (joined.back() != '/')
        joined.push_back('/');
    joined.append(tail.size() && tail[0] == '/' ? tail.substr(1) : tail);
    return joined;
}

std::string ResolvePath(std::string_view path)
{
    const std::string native = ToNativeSeparators(path);
    if (native.empty() || Exists(native))
        return native;
    std::string resolved = native[0] == '/' ? "/" : "";
    bool missing = false;
    size_t start = native[0] == '/' ? 1 : 0;
    while (start <= native.size())
    {
        size_t end = native.find('/', start);
        if (end == std::string::npos)
            end = native.size();
        const std::string_view component(native.data() + start, end - start);
        if (!component.empty())
        {
            std::string next = resolved + std::string(component);
            if (!missing && !Exists(next) && component != "." && component != "..")
            {
                const std::string entry = FindEntryIgnoringCase(resolved, component);
                if (entry.empty())
                    missing = true;
                else
                    next = resolved + entry;
            }
            resolved = std::move(next);
            if (end < native.size())
                resolved.push_back('/');
        }
        start = end + 1;
    }
    return resolved;
}
} // namespace OS
