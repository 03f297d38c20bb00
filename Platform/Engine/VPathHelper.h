#pragma once
// The engine's path helpers.
#include <string>
#include <string_view>

namespace VPathHelper
{
// The path with its file name's extension set to `extension` (given without the dot): an extension the name
// has is replaced, a name without one gets it appended. Folders with dots in their names are left alone.
std::string AddExtension(std::string_view path, std::string_view extension);
} // namespace VPathHelper
