#pragma once
// An engine texture: its name, size and format, the engine resource flags the program sets, and the texture
// matrix scale (a picture shown in part of a larger texture), and the 32-bit pixels last uploaded into it.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VResourceFlags.h"
#include "Platform/Engine/VString.h"

#include <cstdint>
#include <cstring>
#include <vector>

class VTextureObject : public VRefCounter
{
public:
    VTextureObject(const char* name, int32_t width, int32_t height, int32_t format)
        : m_name(name), m_width(width), m_height(height), m_format(format)
    {
    }

    const char* GetFilename() const { return m_name.AsChar(); }
    int32_t GetTextureWidth() const { return m_width; }
    int32_t GetTextureHeight() const { return m_height; }
    int32_t GetTextureFormat() const { return m_format; }

    uint32_t GetResourceFlags() const { return m_resourceFlags; }
    void SetResourceFlag(uint32_t flags) { m_resourceFlags |= flags; }

    float GetTextureScaleX() const { return m_scaleX; }
    float GetTextureScaleY() const { return m_scaleY; }
    void SetTextureScale(float x, float y) { m_scaleX = x, m_scaleY = y; }

    // Uploads the whole first mip level from rows of 4-byte pixels, each row pitch bytes apart; a pitch below
    // a row's size is refused.
    bool UpdateRect(const uint8_t* pixels, int32_t pitch)
    {
        const size_t row = static_cast<size_t>(m_width > 0 ? m_width : 0) * 4u;
        if (!pixels || pitch < 0 || static_cast<size_t>(pitch) < row || m_height <= 0) return false;
        m_pixels.resize(row * static_cast<size_t>(m_height));
        for (int32_t y = 0; y < m_height; ++y)
            std::memcpy(m_pixels.data() + row * static_cast<size_t>(y), pixels + static_cast<size_t>(pitch) * y, row);
        ++m_uploads;
        return true;
    }
    const std::vector<uint8_t>& GetPixels() const { return m_pixels; }
    int32_t GetUploadCount() const { return m_uploads; }

private:
    VString m_name;
    int32_t m_width;
    int32_t m_height;
    int32_t m_format;
    uint32_t m_resourceFlags = 0;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    std::vector<uint8_t> m_pixels;
    int32_t m_uploads = 0;
};
