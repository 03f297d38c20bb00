#pragma once
// The game plug-in's countdown measured in frame time: an id, a maximum, the time elapsed so far and an enable
// flag, with what its owner hangs on it (a narrow and a wide text, an opaque record and parameter flags). Once it has run out it
// stays run out: the elapsed time stops at the maximum and every further step answers 1 again.
#include <cstdint>
#include <string>

class LogicTimer
{
public:
    void SetTimer(float maximum, bool enable = true)
    {
        m_max = maximum;
        m_elapsed = 0.0f;
        m_enabled = enable;
    }
    // 1 when the timer has run out (with this step or before), else 0; a disabled timer does not move.
    int32_t Update(float dt)
    {
        if (!m_enabled) return 0;
        if (m_elapsed < m_max) m_elapsed += dt;
        if (m_elapsed < m_max) return 0;
        m_elapsed = m_max;
        return 1;
    }
    float GetTimer() const { return m_elapsed; }
    float GetMaxTimer() const { return m_max; }
    void SetEnable(bool enable) { m_enabled = enable; }
    bool IsEnabled() const { return m_enabled; }
    int32_t GetID() const { return m_id; }
    void SetID(int32_t id) { m_id = id; }

    void SetUserString(std::string text) { m_userString = std::move(text); }
    const std::string& GetUserString() const { return m_userString; }
    void SetUserStringW(std::u16string text) { m_userStringW = std::move(text); }
    const std::u16string& GetUserStringW() const { return m_userStringW; }
    // The record is the owner's; the timer only carries it.
    void* GetCustomData() const { return m_customData; }
    void SetCustomData(void* data) { m_customData = data; }
    void CopyCustomData(const LogicTimer& from) { m_customData = from.m_customData; }
    bool IsParameterFlagSet(uint32_t flag) const { return (m_parameterFlags & flag) != 0; }
    void SetParameterFlag(uint32_t flag) { m_parameterFlags |= flag; }
    void CopyParameterFlag(const LogicTimer& from) { m_parameterFlags = from.m_parameterFlags; }

private:
    int32_t m_id = 0;
    float m_max = 0.0f;
    float m_elapsed = 0.0f;
    bool m_enabled = false;
    std::string m_userString;
    std::u16string m_userStringW;
    void* m_customData = nullptr;
    uint32_t m_parameterFlags = 0;
};
