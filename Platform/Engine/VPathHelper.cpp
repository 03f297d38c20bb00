/*
 * Sets a file extension by slicing the path at its last dot.
 */
#include "Platform/Engine/VPathHelper.h"

std::string VPathHelper::AddExtension(std::string_view path, std::string_view extension)
{
    const size_t nameStart = path.find_last_of("/\\") == std::string_view::npos ? 0 : path.find_last_of("/\\") + 1;
    const size_t dot = path.find_last_of('.');
    // A dot before nameStart is a folder's: "a.b/c" stays whole, while "c.x.y" is cut to "c.x".
    const std::string_view stem = dot != std::string_view::npos && dot >= nameStart ? path.substr(0, dot) : path;
    return std::string(stem) + "." + std::string(extension);
}
