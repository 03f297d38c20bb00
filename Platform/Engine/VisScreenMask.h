#pragma once
// A two-dimensional overlay drawn over the whole view: a texture, a place and size in screen pixels, a colour
// and a blend mode. Drawing is an effect; the stand-in keeps what callers set so that they can read it back.
#include <cstdint>
#include <string>

#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VRefCounter.h"

enum VIS_TransparencyType : uint8_t
{
    VIS_TRANSP_NONE = 0,
    VIS_TRANSP_ALPHA = 1,
    VIS_TRANSP_ADDITIVE = 2
};

class VisScreenMask_cl : public VRefCounter
{
public:
    explicit VisScreenMask_cl(const char* textureFile) : m_textureFile(textureFile ? textureFile : "") {}

    const std::string& GetTextureFileName() const { return m_textureFile; }

    void SetPos(float x, float y)
    {
        m_x = x;
        m_y = y;
    }
    float GetPosX() const { return m_x; }
    float GetPosY() const { return m_y; }

    void SetTargetSize(float width, float height)
    {
        m_width = width;
        m_height = height;
    }
    float GetTargetWidth() const { return m_width; }
    float GetTargetHeight() const { return m_height; }

    void SetColor(VColorRef color) { m_color = color; }
    VColorRef GetColor() const { return m_color; }

    void SetTransparency(VIS_TransparencyType transparency) { m_transparency = transparency; }
    VIS_TransparencyType GetTransparency() const { return m_transparency; }

    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }

private:
    std::string m_textureFile;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    VColorRef m_color;
    VIS_TransparencyType m_transparency = VIS_TRANSP_NONE;
    bool m_visible = true;
};
