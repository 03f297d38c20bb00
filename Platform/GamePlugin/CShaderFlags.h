#pragma once
// The plug-in's shader switches of a character (rim light, outline, damage flash, transparency and the like):
// a flag word the renderer reads, and a short list of (flag, value) pairs that gives some flags a value (the
// fade kind of a transparent character, for one). The list holds ten pairs; a new flag is not recorded once it
// is full, and a flag already in it only changes its value.
#include <array>
#include <cstdint>

class CShaderFlags
{
public:
    static constexpr size_t kMaxFlagValues = 10;

    virtual ~CShaderFlags() = default;
    uint32_t GetShaderFlags() const { return m_shaderFlags; }
    void SetShaderFlag(uint32_t bits) { m_shaderFlags |= bits; }
    void ClearShaderFlag(uint32_t bits) { m_shaderFlags &= ~bits; }

    // False when the flag is new and the list is full.
    bool SetShaderFlagValue(uint32_t flag, int32_t value)
    {
        for (size_t i = 0; i < m_valueCount; ++i)
            if (m_values[i].flag == flag) return m_values[i].value = value, true;
        if (m_valueCount == kMaxFlagValues) return false;
        m_values[m_valueCount++] = {flag, value};
        return true;
    }
    // 0 for a flag that has no value.
    int32_t GetShaderFlagValue(uint32_t flag) const
    {
        for (size_t i = 0; i < m_valueCount; ++i)
            if (m_values[i].flag == flag) return m_values[i].value;
        return 0;
    }
    size_t GetShaderFlagValueCount() const { return m_valueCount; }

private:
    struct FlagValue
    {
        uint32_t flag = 0;
        int32_t value = 0;
    };
    uint32_t m_shaderFlags = 0;
    std::array<FlagValue, kMaxFlagValues> m_values{};
    size_t m_valueCount = 0;
};
