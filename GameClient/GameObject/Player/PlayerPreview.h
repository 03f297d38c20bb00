#pragma once
// What the out-game previews set on the player they show, and read back: the think frames the player has run
// since the preview last counted from 0, the landed mark and the random idle voice switched off, and the outline
// (inner and outer thickness and the near and far distances), and the extra particle effects it attaches.
#include <array>
#include <cstdint>
#include <map>

class PlayerPreview
{
public:
    int32_t GetThinkFrameCount() const { return m_thinkFrames; }
    void SetThinkFrameCount(int32_t frames) { m_thinkFrames = frames; }
    // One more engine think step.
    void CountThinkFrame() { ++m_thinkFrames; }
    void SetLanded(bool landed) { m_landed = landed; }
    bool IsLanded() const { return m_landed; }
    void SetRandomIdleVoiceOff(bool off) { m_randomIdleVoiceOff = off; }
    bool IsRandomIdleVoiceOff() const { return m_randomIdleVoiceOff; }
    // The outline of a previewed character: inner and outer thickness and the two distances.
    void InitOutline(float inner, float outer, int32_t nearDistance, int32_t farDistance);
    const std::array<float, 2>& GetOutlineThickness() const { return m_outline; }
    const std::array<int32_t, 2>& GetOutlineDistances() const { return m_outlineDistances; }
    // Extra particle effects by effect id under handles of their own; the handle is -1 when the id is 0.
    int32_t AttachExtraParticle(uint16_t effectId);
    void RemoveExtraParticle(int32_t handle) { m_extraParticles.erase(handle); }
    const std::map<int32_t, uint16_t>& GetExtraParticles() const { return m_extraParticles; }

private:
    int32_t m_thinkFrames = 0;
    bool m_landed = false;
    bool m_randomIdleVoiceOff = false;
    std::array<float, 2> m_outline{};
    std::array<int32_t, 2> m_outlineDistances{};
    std::map<int32_t, uint16_t> m_extraParticles;
    int32_t m_nextParticleHandle = 1;
};
