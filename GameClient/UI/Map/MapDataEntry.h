#pragma once
// One map picture of a map-data file: its texture and size, and the two corners that tie world positions to
// positions on the picture. The world corners' x and y are also the picture's box: Top the minimum, Bottom the
// maximum corner.
#include <cstdint>
#include <string>

#include "Platform/Engine/hkvVec3.h"
#include "Platform/UIRuntime/ScaleformMatrix2x4.h"

struct MapDataEntry
{
    static constexpr int32_t kTopologyWorldMap = 0;
    static constexpr int32_t kTopologyMiniMap = 1;

    std::string title;
    int32_t priority = -1;
    int32_t topology = kTopologyMiniMap;
    std::string textureFile;
    int32_t textureWidth = 0;
    int32_t textureHeight = 0;
    hkvVec3 topPosition;
    hkvVec3 bottomPosition;
    Scaleform::Render::Point topPosition2D;
    Scaleform::Render::Point bottomPosition2D;

    // The picture the views load: TextureFile without its first four characters, with the extension "png";
    // empty for a name of four characters or fewer, which names no picture.
    std::string GetPicturePath() const;
};
