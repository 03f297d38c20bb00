/*
 * Keeps one process-wide list of event files, entered only after the engine's file system has
 * found them.
 */
#include "Platform/Sound/FmodEventLoader.h"

#include "Platform/Engine/VisFile.h"

#include <algorithm>

FmodEventLoader& FmodEventLoader::GetInstance()
{
    static FmodEventLoader loader;
    return loader;
}

bool FmodEventLoader::IsLoad(const std::string& file) const
{
    return std::find(m_loaded.begin(), m_loaded.end(), file) != m_loaded.end();
}

bool FmodEventLoader::LoadFromXML(const std::string& file)
{
    if (!Vision::File.Exists(file.c_str())) return false;
    // Loading a listed file again succeeds without a second entry.
    if (!IsLoad(file)) m_loaded.push_back(file);
    return true;
}

void FmodEventLoader::PreLoadSound(const std::string& name, std::vector<std::string>& preloaded)
{
    // The list belongs to the caller; the loader's own list is not touched.
    if (std::find(preloaded.begin(), preloaded.end(), name) == preloaded.end()) preloaded.push_back(name);
}
