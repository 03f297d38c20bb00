#pragma once
// A countdown measured in frame time: an id, a maximum, the time elapsed so far, an enable flag and a text
// to show when it fires.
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
    // 1 when the timer has run out with this step, else 0; a disabled timer does not move.
    int32_t Update(float dt)
    {
        if (!m_enabled) return 0;
        m_elapsed += dt;
        return m_elapsed >= m_max ? 1 : 0;
    }
    float GetTimer() const { return m_elapsed; }
    float GetMaxTimer() const { return m_max; }
    void SetEnable(bool enable) { m_enabled = enable; }
    bool IsEnabled() const { return m_enabled; }
    int32_t GetID() const { return m_id; }
    void SetID(int32_t id) { m_id = id; }
    void SetUserStringW(const std::u16string& text) { m_userString = text; }
    const std::u16string& GetUserStringW() const { return m_userString; }

private:
    int32_t m_id = 0;
    float m_max = 0.0f;
    float m_elapsed = 0.0f;
    bool m_enabled = false;
    std::u16string m_userString;
};
