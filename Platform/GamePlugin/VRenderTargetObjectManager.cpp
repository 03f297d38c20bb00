/*
 * Writes a blank picture to the path asked for and remembers the paths written. SavePNGMover
 * resolves the name, opens the file and hands it to WriteBlankPng; the path joins a process-wide
 * list only once the PNG has been written to its end. TakeSavedMoverPictures hands that list over
 * and leaves it empty, so a second call returns just what was saved since the first.
 */
#include "Platform/GamePlugin/VRenderTargetObjectManager.h"

#include "Platform/GamePlugin/Testing.h"
#include "Platform/OS/PathResolve.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::vector<std::string> g_savedPictures;

struct FileCloser
{
    // The unique_ptr calls this for a non-null pointer only, so a failed fopen never reaches
    // fclose.
    void operator()(FILE* file) const { std::fclose(file); }
};

bool WriteBlankPng(FILE* file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    constexpr int kSize = VRenderTargetObjectManager::kPictureSize;
    // One zeroed row of 16 x 4 = 64 bytes serves for each line of the picture; alpha 0 makes it
    // transparent.
    std::array<png_byte, kSize * 4> row{};
    // libpng reports its errors by longjmp back here; nothing with a destructor lives between.
    if (setjmp(png_jmpbuf(png)))
    {
        // Both pointers were set before setjmp and are not changed after it, so they still hold
        // their values after the jump.
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kSize, kSize, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kSize; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

bool VRenderTargetObjectManager::SavePNGMover(const CMover&, const char* fileName)
{
    if (!fileName || !*fileName) return false;
    const std::string path = OS::ResolvePath(fileName);
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file || !WriteBlankPng(file.get())) return false;
    g_savedPictures.push_back(path);
    return true;
}

namespace Platform::Testing
{
std::vector<std::string> TakeSavedMoverPictures()
{
    return std::exchange(g_savedPictures, {});
}
} // namespace Platform::Testing
