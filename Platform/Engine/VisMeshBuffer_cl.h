/*
 * Holds vertex data together with the defaults for drawing it. Create fixes the count, stride and
 * vertices, for which there are no setters; state, technique, textures and resource flags can be
 * changed afterwards. The technique and textures are held through smart pointers, so the buffer
 * shares in keeping them alive.
 */
#pragma once
// A mesh buffer: vertices in one layout, the default render state, technique and textures they are drawn with.
#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"

#include <array>
#include <cstdint>
#include <vector>

class VisMeshBuffer_cl : public VRefCounter
{
public:
    static constexpr int kTextureChannels = 16;

    // Null for no vertices or no stride.
    static VisMeshBuffer_cl* Create(int32_t vertexCount, int32_t strideBytes, const std::vector<float>& vertexData)
    {
        if (vertexCount <= 0 || strideBytes <= 0) return nullptr;
        auto* buffer = new VisMeshBuffer_cl;
        buffer->m_vertexCount = vertexCount;
        buffer->m_stride = strideBytes;
        // The vertices are copied, so the caller's vector need not outlive the call.
        buffer->m_vertices = vertexData;
        return buffer;
    }

    int32_t GetVertexCount() const { return m_vertexCount; }
    int32_t GetVertexStride() const { return m_stride; }
    const std::vector<float>& GetVertices() const { return m_vertices; }

    void SetDefaultRenderState(int32_t transparency, uint32_t flags)
    {
        // Both values are replaced, unlike the resource flags, which accumulate.
        m_transparency = transparency, m_stateFlags = flags;
    }
    int32_t GetDefaultTransparency() const { return m_transparency; }
    uint32_t GetDefaultRenderStateFlags() const { return m_stateFlags; }
    void SetDefaultTechnique(VCompiledTechnique* technique) { m_technique = technique; }
    VCompiledTechnique* GetDefaultTechnique() const { return m_technique.GetPtr(); }
    void SetChannelTexture(int channel, VTextureObject* texture)
    {
        // Valid channels are 0 to 15; a texture for another channel is dropped silently, and
        // GetChannelTexture answers null for it.
        if (channel >= 0 && channel < kTextureChannels) m_textures[static_cast<size_t>(channel)] = texture;
    }
    VTextureObject* GetChannelTexture(int channel) const
    {
        return channel >= 0 && channel < kTextureChannels ? m_textures[static_cast<size_t>(channel)].GetPtr() : nullptr;
    }
    // Bits are only added: setting 1 and then 4 leaves 5.
    void SetResourceFlag(uint32_t flags) { m_resourceFlags |= flags; }
    uint32_t GetResourceFlags() const { return m_resourceFlags; }

private:
    int32_t m_vertexCount = 0;
    int32_t m_stride = 0;
    std::vector<float> m_vertices;
    int32_t m_transparency = 0;
    uint32_t m_stateFlags = 0;
    uint32_t m_resourceFlags = 0;
    VSmartPtr<VCompiledTechnique> m_technique;
    std::array<VSmartPtr<VTextureObject>, kTextureChannels> m_textures;
};
