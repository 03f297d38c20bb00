#pragma once
// The game plug-in's graphic settings. The plug-in applies them to rendering; the stand-in keeps each value
// as it was set and answers with it.
#include <cstdint>
#include <vector>

class SystemOption
{
public:
    static SystemOption& GetInstance();

    // Particle visibility level 0 (near only) to 2 (far), and the cull distance in world units it stands for.
    int32_t GetParticleVisibility() const { return m_particleVisibility; }
    void SetParticleVisibility(int32_t level) { m_particleVisibility = level; }
    float GetParticleVisibilityValue() const { return m_particleVisibilityValue; }
    void SetParticleVisibilityValue(float distance) { m_particleVisibilityValue = distance; }

    int32_t GetObjectVisibility() const { return m_objectVisibility; }
    void SetObjectVisibility(int32_t level) { m_objectVisibility = level; }
    float GetObjectVisibilityValue() const { return m_objectVisibilityValue; }
    void SetObjectVisibilityValue(float distance) { m_objectVisibilityValue = distance; }

    // The terrain's far-view level 0 (near) to 2 (far).
    int32_t GetTerrainVisibility() const { return m_terrainVisibility; }
    void SetTerrainVisibility(int32_t level) { m_terrainVisibility = level; }

    // How characters cast shadows: 1 real shadows, any other value blob shadows.
    int32_t GetShadowExpression() const { return m_shadowExpression; }
    void SetShadowExpression(int32_t expression) { m_shadowExpression = expression; }

    // Whether the world asks for the high look whatever the chosen quality.
    bool IsForceHighOption() const { return m_forceHighOption; }
    void SetForceHighOption(bool on) { m_forceHighOption = on; }

    // The random numbers every client shares for placing random traps, read by a mover's running index (any
    // index, wrapped into the table); the server sends the table, the stand-in starts with a fixed one.
    int32_t nTrapRand(int32_t index) const;
    void SetTrapRandomTable(std::vector<int32_t> table) { m_trapRand = std::move(table); }

private:
    std::vector<int32_t> m_trapRand;
    bool m_forceHighOption = false;
    int32_t m_shadowExpression = 1;
    int32_t m_particleVisibility = 2;
    float m_particleVisibilityValue = 5000.0f;
    int32_t m_objectVisibility = 2;
    float m_objectVisibilityValue = 5000.0f;
    int32_t m_terrainVisibility = 2;
};
