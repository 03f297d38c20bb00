#pragma once
// The game plug-in's graphic settings. The plug-in applies them to rendering; the stand-in keeps each value
// as it was set and answers with it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class VisBaseEntity_cl;

class SystemOption
{
public:
    static SystemOption& GetInstance();

    // Particle visibility level 0 (near only) to 2 (far), and the cull distance in world units it stands for.
    int32_t GetParticleVisibility() const { return m_particleVisibility; }
    void SetParticleVisibility(int32_t level)
    {
        m_particleVisibility = level;
        Record("SetParticleVisibility", level);
    }
    float GetParticleVisibilityValue() const { return m_particleVisibilityValue; }
    void SetParticleVisibilityValue(float distance) { m_particleVisibilityValue = distance; }

    int32_t GetObjectVisibility() const { return m_objectVisibility; }
    void SetObjectVisibility(int32_t level)
    {
        m_objectVisibility = level;
        Record("SetObjectVisibility", level);
    }
    float GetObjectVisibilityValue() const { return m_objectVisibilityValue; }
    void SetObjectVisibilityValue(float distance) { m_objectVisibilityValue = distance; }

    // The terrain's far-view level 0 (near) to 2 (far).
    int32_t GetTerrainVisibility() const { return m_terrainVisibility; }
    void SetTerrainVisibility(int32_t level)
    {
        m_terrainVisibility = level;
        Record("SetTerrainVisibility", level);
    }

    // How characters cast shadows: 1 real shadows, any other value blob shadows.
    int32_t GetShadowExpression() const { return m_shadowExpression; }
    void SetShadowExpression(int32_t expression)
    {
        m_shadowExpression = expression;
        Record("SetShadowExpression", expression);
    }

    // Whether the world asks for the high look whatever the chosen quality.
    bool IsForceHighOption() const { return m_forceHighOption; }
    void SetForceHighOption(bool on) { m_forceHighOption = on; }

    // The graphic settings the option model hands over, each kept as it was set and recorded in call order
    // (name and value), so that the order of a change can be read back.
    void SetSelectLevel(int32_t level) { Record("SetSelectLevel", level); }
    void SetShadowQuality(int32_t level) { Record("SetShadowQuality", level); }
    void SetVisibility(int32_t level) { Record("SetVisibility", level); }
    void SetBrightness(int32_t value) { Record("SetBrightness", value); }
    void SetContrast(int32_t value) { Record("SetContrast", value); }
    void SetGamma(int32_t value) { Record("SetGamma", value); }
    void SetRadialBlur(int32_t on) { Record("SetRadialBlur", on); }
    void SetScreenBlur(int32_t on) { Record("SetScreenBlur", on); }
    void SetFakeGlowEffect(int32_t on) { Record("SetFakeGlowEffect", on); }
    void SetDepthOfField(int32_t on) { Record("SetDepthOfField", on); }
    void SetDestructionPhysics(int32_t on) { Record("SetDestructionPhysics", on); }
    void SetVSync(int32_t on) { Record("SetVSync", on); }
    void SetMotionBlur(int32_t on) { Record("SetMotionBlur", on); }
    void SetAntiAliasing(int32_t samples) { Record("SetAntiAliasing", samples); }
    void InitTerrainVisibility(int32_t level) { Record("InitTerrainVisibility", level); }
    void InitBrightness(int32_t value) { Record("InitBrightness", value); }
    void InitContrast(int32_t value) { Record("InitContrast", value); }
    void InitGamma(int32_t value) { Record("InitGamma", value); }
    void InitDepthOfField(int32_t on) { Record("InitDepthOfField", on); }
    void InitDestructionPhysics(int32_t on) { Record("InitDestructionPhysics", on); }
    void InitVSync(int32_t on) { Record("InitVSync", on); }
    // An entity joins or leaves the set that casts real shadows.
    void _getAddShadowExpression(VisBaseEntity_cl* entity) { m_shadowCasters[entity] = true; }
    void _getRemoveShadowExpression(VisBaseEntity_cl* entity) { m_shadowCasters[entity] = false; }
    // The entity takes the current object-visibility distance as its far-clip distance.
    void _getObjectVisibility(VisBaseEntity_cl* entity) const;
    // Whether the entity was last added to the set; `named` tells whether it was added or removed at all.
    bool CastsShadow(VisBaseEntity_cl* entity, bool* named = nullptr) const;
    // The last value a setting was given; -1 when it was never set.
    int32_t GetSetting(const std::string& name) const;
    const std::vector<std::pair<std::string, int32_t>>& GetRecordedCalls() const { return m_calls; }
    void ClearRecordedCalls() { m_calls.clear(); }
    // The entities' shadow choices are kept by address: a test forgets them before it makes new entities.
    void ForgetShadowCasters() { m_shadowCasters.clear(); }

    // The random numbers every client shares for placing random traps, read by a mover's running index (any
    // index, wrapped into the table); the server sends the table, the stand-in starts with a fixed one.
    int32_t nTrapRand(int32_t index) const;
    void SetTrapRandomTable(std::vector<int32_t> table) { m_trapRand = std::move(table); }

private:
    void Record(const char* name, int32_t value);

    std::vector<std::pair<std::string, int32_t>> m_calls;
    std::map<std::string, int32_t> m_settings;
    std::map<VisBaseEntity_cl*, bool> m_shadowCasters;
    std::vector<int32_t> m_trapRand;
    bool m_forceHighOption = false;
    int32_t m_shadowExpression = 1;
    int32_t m_particleVisibility = 2;
    float m_particleVisibilityValue = 5000.0f;
    int32_t m_objectVisibility = 2;
    float m_objectVisibilityValue = 5000.0f;
    int32_t m_terrainVisibility = 2;
};
