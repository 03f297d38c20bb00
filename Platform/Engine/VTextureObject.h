#pragma once
// An engine texture: its name, size and format, the engine resource flags the program sets, and the texture
// matrix scale (a picture shown in part of a larger texture). Pixels are an effect.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VResourceFlags.h"
#include "Platform/Engine/VString.h"

#include <cstdint>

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

private:
    VString m_name;
    int32_t m_width;
    int32_t m_height;
    int32_t m_format;
    uint32_t m_resourceFlags = 0;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
};
