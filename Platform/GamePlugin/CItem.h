#pragma once
// The plug-in's item as a character wears it: whether it has an entity in the world, whether that entity is
// shown, and the health value it displays (a shield's points).
#include <cstdint>

class CItem
{
public:
    explicit CItem(bool hasEntity = true) : m_hasEntity(hasEntity) {}

    bool HasEntity() const { return m_hasEntity; }
    void UpdateHealth(int32_t health) { m_health = health; }
    int32_t GetHealth() const { return m_health; }
    void ShowEntity(int32_t show, int32_t) { m_shown = show != 0; }
    bool IsEntityShown() const { return m_shown; }

private:
    bool m_hasEntity = true;
    int32_t m_health = 0;
    bool m_shown = true;
};
