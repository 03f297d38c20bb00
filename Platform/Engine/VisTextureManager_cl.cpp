/*
 * Turns a file name into a texture. A loader registered for the extension is asked first and its
 * answer is final, even null; other names get a plain texture object if the file exists.
 */
#include "Platform/Engine/VisTextureManager_cl.h"

#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"

#include <string_view>

namespace Vision
{
VisTextureManager_cl& TextureManager()
{
    static VisTextureManager_cl manager;
    return manager;
}
} // namespace Vision

void VisTextureManager_cl::RegisterLoader(const char* extension, Loader loader)
{
    // Replacing in place keeps one entry per extension, so the first match in Load2DTexture is the
    // only one.
    for (Entry& entry : m_loaders)
    {
        if (OS::EqualsIgnoreCase(entry.extension, extension))
        {
            entry.loader = std::move(loader);
            return;
        }
    }
    m_loaders.push_back({extension, std::move(loader)});
}

VTextureObject* VisTextureManager_cl::Load2DTexture(const char* fileName, uint32_t loadFlags)
{
    if (!fileName || !*fileName) return nullptr;
    const std::string_view name(fileName);
    const size_t dot = name.rfind('.');
    // The last dot counts: "menu.old.swf" gives "swf", and a name without a dot gives an empty
    // extension.
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    for (const Entry& entry : m_loaders)
    {
        if (OS::EqualsIgnoreCase(entry.extension, extension)) return entry.loader(fileName, loadFlags);
    }
    if (!Vision::File.Exists(name)) return nullptr;
    return new VTextureObject(fileName, 0, 0, 0);
}
