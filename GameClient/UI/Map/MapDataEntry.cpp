#include "GameClient/UI/Map/MapDataEntry.h"

#include "Platform/Engine/VPathHelper.h"

namespace
{
// The texture names of the map-data files carry a four-character folder prefix the views do not load from.
constexpr size_t kTexturePrefixLength = 4;
} // namespace

std::string MapDataEntry::GetPicturePath() const
{
    if (textureFile.size() <= kTexturePrefixLength) return {};
    return VPathHelper::AddExtension(std::string_view(textureFile).substr(kTexturePrefixLength), "png");
}
