/*
 * Turns an owner name into a path in the user-data folder, and a character name into an INI
 * section name; both work on text alone and create nothing on disk.
 */
#include "GameClient/UI/SystemHelp/HelpStateFile.h"

#include "GameClient/Core/CGeneral.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <filesystem>

namespace
{
constexpr const char* kUserDataFolder = "UserData";

// The unsigned cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there
// and be replaced as control characters.
bool IsUnsafeFileNameChar(char c)
{
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
}
} // namespace

namespace HelpStateFile
{
std::string PathFor(const std::string& owner, const char* suffix)
{
    // Without a data root the folder would be the file system's root.
    if (CGeneral::GetInstance()->m_szDataRoot[0] == '\0') return {};
    std::string part = owner;
    std::replace_if(part.begin(), part.end(), IsUnsafeFileNameChar, '_');
    const std::filesystem::path folder =
        (std::filesystem::path(CGeneral::GetInstance()->m_szDataRoot) / kUserDataFolder).lexically_normal();
    // Owner "a/b" with "_HelpPopup.dat" gives "a_b_HelpPopup.dat". Both paths are normalised so
    // that the parent comparison sees the same form; an owner ".." with an empty suffix would
    // resolve to the folder's parent and be refused.
    const std::filesystem::path file = (folder / (part + suffix)).lexically_normal();
    if (file.parent_path() != folder)
    {
        CDebugLog::GetInstance()->ShowLog(0, "HelpStateFile::PathFor>> refused owner name(%s)", owner.c_str());
        return {};
    }
    return file.generic_string();
}

std::string SectionFor(const std::string& name)
{
    // Removed characters leave no gap: "ab]c" becomes "abc".
    std::string section = name;
    std::erase_if(section, [](char c) { return c == ']' || c == '\r' || c == '\n'; });
    return section;
}
} // namespace HelpStateFile
