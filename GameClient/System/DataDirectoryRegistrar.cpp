/*
 * Turns an archive mode into an ordered list of search directories and adds each one to the
 * engine's file system or removes it. Both operations build the list through DirectoriesOf, which
 * walks the data root on disk for any mode but 0. Nothing is remembered between the two calls, so
 * a removal matches the earlier addition only if it gets the same mode and root and the archives
 * on disk have not changed.
 */
#include "GameClient/System/DataDirectoryRegistrar.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace
{
constexpr const char* kLooseAssets = "..\\Assets";
constexpr const char* kLooseScenes = "..\\Assets\\Scenes";
constexpr const char* kLocalization = ".\\Localization";
constexpr const char* kSharedArchive = "Shared.zip?Shared\\data";
// The scan's folder patterns end in this text, and RelativeFolder and ScanFolder cut it off by a
// literal length of 3; a text of another length must change them too.
constexpr const char* kAllFiles = "*.*";

struct FolderEntry
{
    std::string name;
    bool isFolder;
};

// A folder's entries, sorted without regard to case as the Windows file search returned them.
std::vector<FolderEntry> ListFolder(const std::string& windowsFolder)
{
    std::vector<FolderEntry> entries;
    const std::string folder = OS::ResolvePath(windowsFolder);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    // A folder that cannot be opened counts as empty, so the scan goes on with its siblings.
    if (!dir)
        return entries;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        // stat follows links, so a link to a folder is listed as a folder; an entry it fails on is
        // left out.
        if (::stat((folder + "/" + name).c_str(), &info) == 0)
            entries.push_back({name, S_ISDIR(info.st_mode)});
    }
    ::closedir(dir);
    // readdir promises no order; sorting keeps the order in which archives are registered from
    // depending on the file system.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return OS::LowerCase(a.name) < OS::LowerCase(b.name); });
    return entries;
}

bool IsArchive(const std::string& fileName)
{
    // Only the last extension counts, in any letter case: "a.V" is an archive, "a.v.bak" is not.
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = fileName.substr(dot);
    return OS::EqualsIgnoreCase(extension, ".v") || OS::EqualsIgnoreCase(extension, ".vArc");
}

// The folder part of a pattern relative to the data root: "<root>\Maps\*.*" gives "Maps\", "<root>\*.*" "".
std::string RelativeFolder(const std::string& pattern, const std::string& dataRoot)
{
    std::string relative = pattern;
    const std::string rootPrefix = dataRoot + "\\";
    if (relative.compare(0, rootPrefix.size(), rootPrefix) == 0)
        relative.erase(0, rootPrefix.size());
    if (relative.size() >= 3 && relative.compare(relative.size() - 3, 3, kAllFiles) == 0)
        relative.erase(relative.size() - 3);
    return relative;
}

void ScanFolder(const std::string& pattern, const std::string& dataRoot, std::vector<std::string>& archives)
{
    // The pattern must end in "*.*": "<root>\Maps\*.*" lists "<root>\Maps\".
    const std::string folder = pattern.substr(0, pattern.size() - 3); // ends in a backslash
    for (const FolderEntry& entry : ListFolder(folder))
    {
        // A subfolder is walked at its place in the sorted list, so the archives in folder "B"
        // come before a file "c.v" beside it.
        if (entry.isFolder)
            ScanFolder(folder + entry.name + "\\" + kAllFiles, dataRoot, archives);
        else if (IsArchive(entry.name))
            archives.push_back(RelativeFolder(pattern, dataRoot) + "\\" + entry.name);
    }
}

std::vector<std::string> DirectoriesOf(int32_t archiveMode, const std::string& dataRoot, bool withLocalization)
{
    std::vector<std::string> directories;
    if (archiveMode != 0)
    {
        directories = DataDirectoryRegistrar::ScanArchives(dataRoot);
        if (archiveMode == 2 && withLocalization)
            directories.push_back(kLocalization);
    }
    else
    {
        directories = {kLooseAssets, kLooseScenes};
    }
    directories.push_back(kSharedArchive);
    return directories;
}
} // namespace

std::vector<std::string> DataDirectoryRegistrar::ScanArchives(const std::string& dataRoot)
{
    std::vector<std::string> archives;
    ScanFolder(dataRoot + "\\" + kAllFiles, dataRoot, archives);
    return archives;
}

void DataDirectoryRegistrar::AddDataDirectories(int32_t archiveMode, const std::string& dataRoot) const
{
    for (const std::string& directory : DirectoriesOf(archiveMode, dataRoot, true))
        Vision::File.AddDataDirectory(directory);
}

void DataDirectoryRegistrar::RemoveDataDirectories(int32_t archiveMode, const std::string& dataRoot) const
{
    for (const std::string& directory : DirectoriesOf(archiveMode, dataRoot, false))
        Vision::File.RemoveDataDirectory(directory);
}
