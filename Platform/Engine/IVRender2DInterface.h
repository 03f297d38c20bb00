#pragma once
// The engine's 2D overlay renderer, handed out between the render-loop helper's begin and end of overlay
// rendering. Drawing is an effect: every textured quad is recorded, in order, with the depth in force.
#include "Platform/Engine/VColorRef.h"

#include <utility>
#include <vector>

class VTextureObject;

struct VisOverlayQuad
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    const VTextureObject* texture = nullptr;
    VColorRef color;
    float depth = 0.0f;
    // The simple render state of a solid quad (no texture): its transparency type and flags.
    uint32_t transparency = 0;
    uint32_t stateFlags = 0;
};

class IVRender2DInterface
{
public:
    void SetDepth(float depth) { m_depth = depth; }
    // A quad from (left, top) to (right, bottom) in screen pixels showing the whole texture, tinted.
    void DrawTexturedQuad(float left, float top, float right, float bottom, const VTextureObject* texture,
                          VColorRef color)
    {
        m_quads.push_back({left, top, right, bottom, texture, color, m_depth});
    }
    // A quad of one colour, drawn with a simple render state.
    void DrawSolidQuad(float left, float top, float right, float bottom, VColorRef color, uint32_t transparency,
                       uint32_t stateFlags)
    {
        m_quads.push_back({left, top, right, bottom, nullptr, color, m_depth, transparency, stateFlags});
    }
    const std::vector<VisOverlayQuad>& GetQuads() const { return m_quads; }
    std::vector<VisOverlayQuad> TakeQuads() { return std::exchange(m_quads, {}); }

private:
    float m_depth = 0.0f;
    std::vector<VisOverlayQuad> m_quads;
};
