#pragma once
// The damage-number display: numbers and words that pop up over characters when they are hit or healed, and
// the cap on hit particle effects alive at one time. The game scenes switch it on at activation (Init loads
// the configuration, the particle files and the glyph textures) and off at deactivation (DeInit releases
// them). The configuration "GUI/Damage_Font/DamageVisualizer.xml" names a particle file per particle kind and
// a texture base path with its placement per texture kind.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/VRefCounter.h"

class TiXmlElement;
class VisParticleEffect_cl;
class VisParticleEffectFile_cl;
class VTextureObject;

enum DamageParticleKind : int32_t
{
    DS_NORMAL_CONTEXT = 0,
    DS_NORMAL_NORMAL = 1,
    DS_NORMAL_SMALL = 2,
    DS_NORMAL_PLAYER = 3,
    DS_MAX = 4
};

enum DamageTextureKind : int32_t
{
    DTS_White = 0,
    DTS_Gray,
    DTS_Green,
    DTS_LargeRed_My,
    DTS_LargeRed,
    DTS_Red,
    DTS_Party,
    DTS_Critical,
    DTS_Fail,
    DTS_Miss,
    DTS_GuardBreak,
    DTS_SuperArmorBreak,
    DTS_Guard,
    DTS_SuperArmor,
    DTS_HardArmor,
    DTS_Invincible,
    DTS_AerialHit,
    DTS_DownHit,
    DTS_MAX
};

class VDamageVisualizer
{
public:
    static constexpr const char* kConfigPath = "GUI/Damage_Font/DamageVisualizer.xml";
    // Texture kinds below this are digit sets (ten digits and a sign); the others are one word each.
    static constexpr int32_t kFirstWordKind = DTS_Critical;
    static constexpr int32_t kSignGlyph = 10;
    static constexpr int32_t kDefaultFontSize = 22;

    struct TextureKind
    {
        std::string basePath;
        std::vector<VSmartPtr<VTextureObject>> glyphs;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float scale = 1.0f;
        int32_t fontSize = kDefaultFontSize;
    };
    struct ParticleKind
    {
        std::string path;
        // Loaded by Init (null when the file is missing); released by DeInit.
        VSmartPtr<VisParticleEffectFile_cl> effectFile;
    };

    VDamageVisualizer();
    ~VDamageVisualizer();
    VDamageVisualizer(const VDamageVisualizer&) = delete;
    VDamageVisualizer& operator=(const VDamageVisualizer&) = delete;

    static VDamageVisualizer& GetInstance();

    // Loads the configuration (whatever it gives), the particle files and the glyph textures.
    void Init();
    // Releases the particle files, glyphs and hit effects and forgets the texture paths.
    void DeInit();
    // True when both sections and every path were found; values read before a failure stay stored.
    bool LoadConfig(const char* path);

    // Keeps a reference to a hit effect just created, finishing the oldest beyond the cap; the list's length.
    size_t AddHitEffect(VisParticleEffect_cl* effect);
    // The caps of the particle visibility level in force.
    static int32_t GetMaxNumberCount();
    static int32_t GetMaxHitEffectCount();

    bool IsInitialised() const { return m_initialised; }
    const ParticleKind& GetParticleKind(int32_t kind) const { return m_particles[kind]; }
    const TextureKind& GetTextureKind(int32_t kind) const { return m_textures[kind]; }
    size_t GetHitEffectCount() const { return m_hitEffects.size(); }
    bool m_bHidden = false;

private:
    bool ReadParticles(TiXmlElement& root);
    bool ReadTextures(TiXmlElement& root);
    void LoadGlyphs(TextureKind& texture, int32_t kind);
    void ReleaseHitEffects();

    std::array<ParticleKind, DS_MAX> m_particles;
    std::array<TextureKind, DTS_MAX> m_textures;
    std::vector<VSmartPtr<VisParticleEffect_cl>> m_hitEffects;
    bool m_initialised = false;
};
