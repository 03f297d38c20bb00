#pragma once
// The plug-in's shader switches of a character (rim light, outline, damage flash and the like): a flag word
// the renderer reads.
#include <cstdint>

class CShaderFlags
{
public:
    virtual ~CShaderFlags() = default;
    uint32_t GetShaderFlags() const { return m_shaderFlags; }
    void SetShaderFlag(uint32_t bits) { m_shaderFlags |= bits; }
    void ClearShaderFlag(uint32_t bits) { m_shaderFlags &= ~bits; }

private:
    uint32_t m_shaderFlags = 0;
};
