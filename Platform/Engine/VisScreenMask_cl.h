/*
 * Holds the settings of one screen mask, which is built either from a texture object or from a
 * texture file name. The constructor decides which of the two sources is filled, and no setter
 * changes it later. The setters just store values for the getters to return. Texture and technique
 * are kept through smart pointers, the rest by value.
 */
#pragma once
// A screen mask: a textured rectangle drawn over the view or a render target (full-screen fades, post-processing
// steps). The stand-in keeps its settings; drawing is recorded by Vision::RenderLoopHelper ("Mask").
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"

#include <cstdint>
#include <string>

enum VIS_TransparencyType : int32_t
{
    VIS_TRANSP_NONE = 0,
    VIS_TRANSP_ALPHA = 1,
    VIS_TRANSP_ADDITIVE = 2
};

class VisScreenMask_cl : public VRefCounter
{
public:
    explicit VisScreenMask_cl(VTextureObject* source) : m_source(source) {}
    // A mask over a texture file of the data root.
    explicit VisScreenMask_cl(const char* textureFile) : m_textureFile(textureFile ? textureFile : "") {}

    // Null for a mask made from a file name; the file is not loaded here.
    VTextureObject* GetTextureObject() const { return m_source.GetPtr(); }
    const std::string& GetTextureFileName() const { return m_textureFile; }

    void SetPos(float x, float y) { m_x = x, m_y = y; }
    float GetPosX() const { return m_x; }
    float GetPosY() const { return m_y; }
    // Whole pixels, unlike the position, which may be fractional. Both sizes are 0 until set, and
    // values are not range-checked.
    void SetTargetSize(int32_t width, int32_t height) { m_width = width, m_height = height; }
    int32_t GetTargetWidth() const { return m_width; }
    int32_t GetTargetHeight() const { return m_height; }
    // The two directions share one flag: wrapping in U alone, (true, false), already makes
    // IsWrapping return true.
    void SetWrapping(bool wrapU, bool wrapV) { m_wrap = wrapU || wrapV; }
    bool IsWrapping() const { return m_wrap; }
    // Type and flags are set together: a call that leaves out the flags resets earlier ones to 0.
    // The type is a plain integer, so values outside VIS_TransparencyType are stored unchanged.
    void SetTransparency(int32_t type, uint32_t renderStateFlags = 0)
    {
        m_transparency = type, m_stateFlags = renderStateFlags;
    }
    int32_t GetTransparency() const { return m_transparency; }
    uint32_t GetRenderStateFlags() const { return m_stateFlags; }
    void SetTechnique(VCompiledTechnique* technique) { m_technique = technique; }
    VCompiledTechnique* GetTechnique() const { return m_technique.GetPtr(); }
    void SetColor(VColorRef color) { m_color = color; }
    VColorRef GetColor() const { return m_color; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }

private:
    VSmartPtr<VTextureObject> m_source;
    std::string m_textureFile;
    float m_x = 0.0f;
    float m_y = 0.0f;
    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_wrap = false;
    int32_t m_transparency = VIS_TRANSP_NONE;
    uint32_t m_stateFlags = 0;
    VSmartPtr<VCompiledTechnique> m_technique;
    VColorRef m_color;
    bool m_visible = true;
};
