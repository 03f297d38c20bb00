#pragma once
// Windows-form paths on a case-sensitive file system: "..\Assets\Table\Tb_Broach_Set.res" finds
// "../assets/table/tb_broach_set.res" when that is what is stored.
#include <string>
#include <string_view>

namespace OS
{
// Backslashes become slashes and repeated separators collapse; nothing else changes.
std::string ToNativeSeparators(std::string_view path);

// The stored path that a Windows path names: each component is matched exactly first and otherwise without
// regard to case. Components that do not exist are kept as given, so the result also serves to create a file.
std::string ResolvePath(std::string_view path);

// Joins a directory and a relative path with one separator.
std::string JoinPath(std::string_view directory, std::string_view relative);

bool IsAbsolutePath(std::string_view path);
// The last component of a path (either separator) without its extension: "World\\Zone_02.vzone" gives
// "Zone_02".
std::string FileNameWithoutExtension(std::string_view path);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
} // namespace OS
