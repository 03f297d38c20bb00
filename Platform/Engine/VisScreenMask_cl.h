#pragma once
// A screen mask: a textured rectangle drawn over a render target (post-processing steps draw with them). The
// stand-in keeps its settings; drawing is recorded by Vision::RenderLoopHelper ("Mask").
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"

#include <cstdint>

class VisScreenMask_cl : public VRefCounter
{
public:
    explicit VisScreenMask_cl(VTextureObject* source) : m_source(source) {}

    VTextureObject* GetTextureObject() const { return m_source.GetPtr(); }
    void SetTargetSize(int32_t width, int32_t height) { m_width = width, m_height = height; }
    int32_t GetTargetWidth() const { return m_width; }
    int32_t GetTargetHeight() const { return m_height; }
    void SetWrapping(bool wrapU, bool wrapV) { m_wrap = wrapU || wrapV; }
    bool IsWrapping() const { return m_wrap; }
    void SetTransparency(int32_t type, uint32_t renderStateFlags)
    {
        m_transparency = type, m_stateFlags = renderStateFlags;
    }
    int32_t GetTransparency() const { return m_transparency; }
    uint32_t GetRenderStateFlags() const { return m_stateFlags; }
    void SetTechnique(VCompiledTechnique* technique) { m_technique = technique; }
    VCompiledTechnique* GetTechnique() const { return m_technique.GetPtr(); }

private:
    VSmartPtr<VTextureObject> m_source;
    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_wrap = false;
    int32_t m_transparency = 0;
    uint32_t m_stateFlags = 0;
    VSmartPtr<VCompiledTechnique> m_technique;
};
