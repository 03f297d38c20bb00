#pragma once
// The engine's texture manager (Vision::TextureManager). Image formats are the engine's; the stand-in makes a
// texture for any file found in the data directories. A plug-in registers a loader for the files of its own
// kind by extension (the Flash plug-in for movie textures).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class VTextureObject;

class VisTextureManager_cl
{
public:
    using Loader = std::function<VTextureObject*(const char* fileName, uint32_t loadFlags)>;

    // The extension without the dot, compared without case; a second loader for one extension replaces it.
    void RegisterLoader(const char* extension, Loader loader);
    // A new texture (the caller takes the reference) or null when nothing can be made from the file.
    VTextureObject* Load2DTexture(const char* fileName, uint32_t loadFlags = 0);

private:
    struct Entry
    {
        std::string extension;
        Loader loader;
    };
    std::vector<Entry> m_loaders;
};

namespace Vision
{
VisTextureManager_cl& TextureManager();
}
