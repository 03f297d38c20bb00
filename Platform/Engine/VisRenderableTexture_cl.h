#pragma once
// A texture that render contexts draw into, made from a configuration.
#include "Platform/Engine/VTextureObject.h"

struct VisRenderableTextureConfig_t
{
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    int32_t m_eFormat = 0;
    // Samples per pixel; 0 means none.
    int32_t m_iMultiSampling = 0;
    bool m_bResolveMultiSampling = false;
    bool m_bRenderTargetOnly = false;
    bool m_bIsDepthStencilTarget = false;
};

class VisRenderableTexture_cl : public VTextureObject
{
public:
    VisRenderableTexture_cl(const char* name, const VisRenderableTextureConfig_t& config)
        : VTextureObject(name, config.m_iWidth, config.m_iHeight, config.m_eFormat), m_config(config)
    {
    }

    // Null for a size that is not positive.
    static VisRenderableTexture_cl* Create(const char* name, const VisRenderableTextureConfig_t& config)
    {
        if (config.m_iWidth <= 0 || config.m_iHeight <= 0) return nullptr;
        return new VisRenderableTexture_cl(name, config);
    }

    const VisRenderableTextureConfig_t& GetConfig() const { return m_config; }

private:
    VisRenderableTextureConfig_t m_config;
};
