#pragma once
// The damage-number display: numbers and words that pop up over characters when they are hit or healed, and
// the cap on hit particle effects alive at one time. The game scenes switch it on at activation (Init loads
// the configuration, the particle files and the glyph textures) and off at deactivation (DeInit releases
// them). The configuration "GUI/Damage_Font/DamageVisualizer.xml" names a particle file per particle kind and
// a texture base path with its placement per texture kind. A shown number is not a widget: the particles of
// a paused, invisible effect instance carry its positions, and the render hook draws its glyphs at each live
// particle in the GUI overlay pass, for about one second.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"

struct DamageNumberEntry;
class hkvVec3;

class IVRender2DInterface;
class TiXmlElement;
class VisRenderContext_cl;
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

class VDamageVisualizer : public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kConfigPath = "GUI/Damage_Font/DamageVisualizer.xml";
    // Texture kinds below this are digit sets (ten digits and a sign); the others are one word each.
    static constexpr int32_t kFirstWordKind = DTS_Critical;
    static constexpr int32_t kSignGlyph = 10;
    static constexpr int32_t kDefaultFontSize = 22;
    // The render-hook stage of the GUI overlay, and the render-context flag of contexts that show it.
    static constexpr uint32_t kOverlayRenderHook = VisRenderHookDataObject_cl::kOverlayEntry;
    static constexpr uint32_t kOverlayContextFlag = VisRenderContext_cl::kFlagShowsOverlay;
    static constexpr uint32_t kNumberObjectFlags = 0x20;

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
    ~VDamageVisualizer() override;
    VDamageVisualizer(const VDamageVisualizer&) = delete;
    VDamageVisualizer& operator=(const VDamageVisualizer&) = delete;

    static VDamageVisualizer& GetInstance();

    // Loads the configuration (whatever it gives), the particle files and the glyph textures.
    void Init();
    // Releases the particle files, glyphs and hit effects and forgets the texture paths.
    void DeInit();
    // True when both sections and every path were found; values read before a failure stay stored.
    bool LoadConfig(const char* path);

    // A number over a position of a digit texture kind (0 to 6); with scatter the position moves by up to three
    // font sizes in x and z, and the moved position is written back so that a word can follow at the same
    // spot. With follow the number moves with the local player.
    void ShowNumber(int32_t particleKind, int32_t textureKind, hkvVec3& position, int32_t value, bool showSign,
                    bool scatter, bool followLocalPlayer);
    // The word of a texture kind (7 to 17) at a position.
    void ShowText(int32_t particleKind, int32_t textureKind, const hkvVec3& position);
    // Ages the shown entries by the frame time and draws their glyphs in the overlay pass.
    void Render();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    size_t GetNumberCount() const { return m_numbers.size(); }
    const DamageNumberEntry& GetNumber(size_t index) const { return *m_numbers[index]; }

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
    void ReleaseNumbers();
    // Steps 1 to 3 of showing: a paused, invisible instance of the kind's effect and a new entry; null when the
    // kind has no usable effect file.
    std::unique_ptr<DamageNumberEntry> MakeEntry(int32_t particleKind, int32_t textureKind, const hkvVec3& position,
                                                 bool followLocalPlayer);
    // Adds the entry, removing the oldest beyond the cap.
    void AddEntry(std::unique_ptr<DamageNumberEntry> entry);
    // One particle of every group at the position; false when a group has no free particle.
    static bool PlaceParticles(DamageNumberEntry& entry, const hkvVec3& position);
    static void DrawEntry(const DamageNumberEntry& entry, IVRender2DInterface& renderer,
                          const VisRenderContext_cl& context, const hkvVec3& playerPosition);

    std::array<ParticleKind, DS_MAX> m_particles;
    std::array<TextureKind, DTS_MAX> m_textures;
    std::vector<VSmartPtr<VisParticleEffect_cl>> m_hitEffects;
    // Oldest first.
    std::vector<std::unique_ptr<DamageNumberEntry>> m_numbers;
    bool m_initialised = false;
};
