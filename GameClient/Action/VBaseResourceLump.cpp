/*
 * Turns a lump's file name into the path it is opened with.
 */
#include "GameClient/Action/VBaseResourceLump.h"

std::string VBaseResourceLump::GetPathWithoutLeadingSlash() const
{
    std::string path = GetFilename();
    // "\Data\x" becomes "Data\x", while "\\host\x" keeps both leading backslashes.
    if (!path.empty() && (path[0] == '\\' || path[0] == '/') && !(path.size() > 1 && path[1] == '\\'))
        path.erase(0, 1);
    return path;
}
