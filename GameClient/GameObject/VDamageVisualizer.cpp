/*
 * Turns a hit value or a word into a short-lived row of textured glyphs. Init fills the tables
 * that the Show methods index by kind, then registers the render hook; MakeEntry, AddEntry and
 * PlaceParticles build one entry, and Render, called from the hook, ages, drops and draws the
 * entries on later frames. Numbers and hit effects sit in two separate lists, oldest first, each
 * trimmed to a cap that is read again from the options at every addition. Init has to run before a
 * number is shown, since MakeEntry gives null without a loaded effect file.
 */
#include "GameClient/GameObject/VDamageVisualizer.h"

#include "GameClient/Core/TypedCast.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/DamageNumberEntry.h"
#include "Platform/Engine/IVRender2DInterface.h"
#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/Engine/VisTextureManager_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/XMLHelper.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
// The configuration's names of the kinds, in kind order; the last name of each list is accepted but names no
// kind.
constexpr const char* kParticleKindNames[] = {"DS_NORMAL_CONTEXT", "DS_NORMAL_NORMAL", "DS_NORMAL_SMALL",
                                              "DS_NORMAL_PLAYER", "DS_MAX"};
constexpr const char* kTextureKindNames[] = {"DTS_White",     "DTS_Gray",       "DTS_Green",      "DTS_LargeRed_My",
                                             "DTS_LargeRed",  "DTS_Red",        "DTS_Party",      "DTS_Critical",
                                             "DTS_Fail",      "DTS_Miss",       "DTS_GuardBreak", "DTS_SuperArmorBreak",
                                             "DTS_Guard",     "DTS_SuperArmor", "DTS_HardArmor",  "DTS_Invincible",
                                             "DTS_AerialHit", "DTS_DownHit",    "DTS_MAX"};
// KindOf returns a name's place in its list as the kind, so each list must follow its enum. These
// checks catch a kind added without a name, but not two names in the wrong order.
static_assert(std::size(kParticleKindNames) == DS_MAX + 1);
static_assert(std::size(kTextureKindNames) == DTS_MAX + 1);

struct Caps
{
    int32_t numbers;
    int32_t hitEffects;
};
// By particle visibility level 0, 1 and 2.
constexpr Caps kCaps[] = {{30, 10}, {50, 30}, {100, 50}};
// A number that follows the local player keeps its anchor; an anchor at the origin is none.
constexpr float kAnchorTolerance = 1e-5f;

const Caps& CapsInForce()
{
    const int32_t level = SystemOption::GetInstance().GetParticleVisibility();
    // A level outside the table takes the nearest row: -1 gives 30 numbers and 10 hit effects, 5
    // gives 100 and 50.
    return kCaps[std::clamp(level, 0, static_cast<int32_t>(std::size(kCaps)) - 1)];
}

// The kind an element's "type" names; -1 for a missing or unknown name and for the count's name.
template <size_t N> int32_t KindOf(const TiXmlElement& element, const char* const (&names)[N])
{
    const char* type = element.Attribute("type");
    if (!type) return -1;
    const auto found = std::find_if(std::begin(names), std::end(names),
                                    [type](const char* name) { return std::string_view(name) == type; });
    const auto kind = static_cast<int32_t>(found - std::begin(names));
    // For the particle names N is 5: "DS_NORMAL_SMALL" is found at 2 and returned, while "DS_MAX"
    // at 4 and an unknown name, which ends at 5, both become -1.
    return kind < static_cast<int32_t>(N) - 1 ? kind : -1;
}

// Logs the first kind without a path (the same line for both sections); false when there is one.
template <class Kind, size_t Count, size_t Names>
bool EveryKindHasAPath(const std::array<Kind, Count>& kinds, std::string Kind::*path, const char* const (&names)[Names])
{
    // The longer name list keeps names[kind] in bounds for every kind that can be logged.
    static_assert(Names > Count);
    for (size_t kind = 0; kind < Count; ++kind)
    {
        if (!(kinds[kind].*path).empty()) continue;
        CDebugLog::GetInstance()->ShowLog(1, "VDamageVisualizer >> do not load damage particle file(%s).", names[kind]);
        return false;
    }
    return true;
}

std::string PathOf(const TiXmlElement& element)
{
    const char* path = element.Attribute("path");
    // A std::string must not be built from a null pointer; the empty string also makes a missing
    // attribute count as a missing path in EveryKindHasAPath.
    return path ? path : "";
}

void FinishEffect(VisParticleEffect_cl* effect)
{
    if (effect) effect->SetFinished();
}

void ReleaseEntry(DamageNumberEntry& entry)
{
    entry.m_aGlyphs.clear();
    // The effect is finished while the entry still refers to it; dropping the reference alone
    // would not tell the effect to end.
    FinishEffect(entry.m_spEffect.GetPtr());
    entry.m_spEffect = nullptr;
}

hkvVec3 LocalPlayerPosition()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetPosition() : hkvVec3();
}

// Uniform in [-1, 1].
float RandomUnit()
{
    // A draw of 0 gives -1, and a draw of kRandMax gives 1.
    return static_cast<float>(OS::Rand()) * (2.0f / static_cast<float>(OS::kRandMax)) - 1.0f;
}

// The reach of the scatter on each axis, in font sizes: at the default size of 22 a number moves
// by at most 66 units in x and in z.
constexpr float kScatterFontSizes = 3.0f;
} // namespace

VDamageVisualizer::VDamageVisualizer() = default;

// Deregistered here too, so that no render hook after the display's end can reach it.
VDamageVisualizer::~VDamageVisualizer()
{
    ReleaseNumbers();
    Vision::Callbacks.OnRenderHook.DeregisterCallback(this);
}

VDamageVisualizer& VDamageVisualizer::GetInstance()
{
    static VDamageVisualizer instance;
    return instance;
}

bool VDamageVisualizer::LoadConfig(const char* path)
{
    if (!path || !*path) return false;
    TiXmlDocument document;
    if (!document.LoadFile(path, &Vision::File)) return false;
    TiXmlElement* root = document.RootElement();
    // The order matters: the first section that fails ends the load, so the textures are read only
    // when every particle kind has a path.
    return root && ReadParticles(*root) && ReadTextures(*root);
}

bool VDamageVisualizer::ReadParticles(TiXmlElement& root)
{
    CDebugLog* log = CDebugLog::GetInstance();
    TiXmlElement* section = XMLHelper::SubNode(&root, "damagebehavior", false);
    if (!section)
    {
        log->ShowLog(1, "VDamageVisualizer >> do not load damage particle files.");
        return false;
    }
    for (TiXmlElement* element = section->FirstChildElement("particle"); element;
         element = element->NextSiblingElement("particle"))
    {
        const int32_t kind = KindOf(*element, kParticleKindNames);
        // When a type is listed twice the later element wins; an element whose type is not known
        // is passed over.
        if (kind >= 0) m_particles[kind].path = PathOf(*element);
    }
    return EveryKindHasAPath(m_particles, &ParticleKind::path, kParticleKindNames);
}

// Every element starts from the defaults: an attribute it leaves out does not keep an earlier element's value.
bool VDamageVisualizer::ReadTextures(TiXmlElement& root)
{
    CDebugLog* log = CDebugLog::GetInstance();
    TiXmlElement* section = XMLHelper::SubNode(&root, "damagetextures", false);
    if (!section)
    {
        log->ShowLog(1, "VDamageVisualizer >> do not load damage texture files.");
        return false;
    }
    for (TiXmlElement* element = section->FirstChildElement("texture"); element;
         element = element->NextSiblingElement("texture"))
    {
        const int32_t kind = KindOf(*element, kTextureKindNames);
        if (kind < 0) continue;
        TextureKind& texture = m_textures[kind];
        texture.basePath = PathOf(*element);
        texture.offsetX = 0.0f;
        texture.offsetY = 0.0f;
        texture.fontSize = kDefaultFontSize;
        texture.scale = 1.0f;
        // The TinyXML queries leave their target untouched when the attribute is absent, which is
        // why the defaults are written first.
        element->QueryFloatAttribute("OffsetX", &texture.offsetX);
        element->QueryFloatAttribute("OffsetY", &texture.offsetY);
        element->QueryIntAttribute("FontSize", &texture.fontSize);
        element->QueryFloatAttribute("Scale", &texture.scale);
    }
    return EveryKindHasAPath(m_textures, &TextureKind::basePath, kTextureKindNames);
}

// A configuration problem has been logged; the display goes on with what it names.
void VDamageVisualizer::Init()
{
    LoadConfig(kConfigPath);
    for (ParticleKind& particle : m_particles)
        particle.effectFile = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(particle.path.c_str());
    // LoadGlyphs appends to the glyph lists, so they must be empty here, as they are at first use
    // and after DeInit.
    for (int32_t kind = 0; kind < DTS_MAX; ++kind)
        LoadGlyphs(m_textures[kind], kind);
    ReleaseNumbers();
    Vision::Callbacks.OnRenderHook.RegisterCallback(this);
    m_initialised = true;
}

// A missing texture keeps its place as an empty glyph, so every digit stays at its position.
void VDamageVisualizer::LoadGlyphs(TextureKind& texture, int32_t kind)
{
    VisTextureManager_cl& textures = Vision::TextureManager();
    const char* base = texture.basePath.c_str();
    // A word kind is one whole image named by the base path alone, so its glyph list has a single
    // element.
    if (kind >= kFirstWordKind)
    {
        texture.glyphs.emplace_back(textures.Load2DTexture(OS::Format("%s.dds", base).c_str()));
        return;
    }
    // Loading in the order 0 to 9 and then the sign makes a digit its own index and puts the sign
    // at kSignGlyph. With the base path "a/Red", digit 7 comes from "a/RedNum_7.dds" and the sign
    // from "a/Red-.dds"; only DTS_Green loads a plus.
    for (int32_t digit = 0; digit < kSignGlyph; ++digit)
        texture.glyphs.emplace_back(textures.Load2DTexture(OS::Format("%sNum_%d.dds", base, digit).c_str()));
    const std::string sign = OS::Format(kind == DTS_Green ? "%s+.dds" : "%s-.dds", base);
    texture.glyphs.emplace_back(textures.Load2DTexture(sign.c_str()));
}

void VDamageVisualizer::DeInit()
{
    for (ParticleKind& particle : m_particles)
        particle.effectFile = nullptr;
    for (TextureKind& texture : m_textures)
    {
        texture.basePath.clear();
        // Emptying the list lets the next Init load digit 0 at index 0 again.
        texture.glyphs.clear();
    }
    ReleaseNumbers();
    ReleaseHitEffects();
    Vision::Callbacks.OnRenderHook.DeregisterCallback(this);
    m_initialised = false;
}

void VDamageVisualizer::ReleaseNumbers()
{
    for (const std::unique_ptr<DamageNumberEntry>& entry : m_numbers)
        ReleaseEntry(*entry);
    m_numbers.clear();
}

std::unique_ptr<DamageNumberEntry> VDamageVisualizer::MakeEntry(int32_t particleKind, int32_t textureKind,
                                                                const hkvVec3& position, bool followLocalPlayer)
{
    // The kinds index the arrays unchecked, so callers must have tested their ranges. A kind whose
    // file did not load ends in the null return below, and the caller then shows nothing.
    VisParticleEffectFile_cl* file = m_particles[particleKind].effectFile.GetPtr();
    VisParticleEffect_cl* effect = file ? file->CreateParticleEffectInstance(position, hkvVec3(), 0, 0) : nullptr;
    if (!effect) return nullptr;
    effect->SetObjectFlags(kNumberObjectFlags);
    // With this set, the SetFinished call in ReleaseEntry is enough to have the engine remove the
    // effect.
    effect->SetRemoveWhenFinished(true);
    // The effect itself is not to be seen: DrawEntry reads the position, size and colour of its
    // particles and draws the glyphs there.
    effect->SetVisible(false);
    effect->SetPause(true);
    const TextureKind& texture = m_textures[textureKind];
    auto entry = std::make_unique<DamageNumberEntry>();
    entry->m_spEffect = effect;
    entry->scale = texture.scale;
    entry->offsetX = texture.offsetX;
    entry->offsetY = texture.offsetY;
    entry->fontSize = texture.fontSize;
    // The anchor is where the local player stands now; DrawEntry later adds the distance moved
    // since. Entries that do not follow keep the anchor they were constructed with.
    if (followLocalPlayer) entry->m_vAnchor = LocalPlayerPosition();
    return entry;
}

void VDamageVisualizer::AddEntry(std::unique_ptr<DamageNumberEntry> entry)
{
    const auto cap = static_cast<size_t>(GetMaxNumberCount());
    // This is a loop because the cap can fall between two calls: with 100 numbers shown and the
    // level lowered to 0, the 71 oldest go and the new one makes 30. The test for an empty list
    // keeps front() valid whatever the cap is.
    while (!m_numbers.empty() && m_numbers.size() >= cap)
    {
        ReleaseEntry(*m_numbers.front());
        m_numbers.erase(m_numbers.begin());
    }
    m_numbers.push_back(std::move(entry));
}

bool VDamageVisualizer::PlaceParticles(DamageNumberEntry& entry, const hkvVec3& position)
{
    VisParticleEffect_cl& effect = *entry.m_spEffect;
    for (size_t index = 0; index < effect.GetParticleGroupCount(); ++index)
    {
        VisParticleGroup_cl* group = effect.GetParticleGroup(index);
        if (!group) continue;
        Particle_t* particle = group->GetFreeParticle();
        // Groups handled before this one keep the particle they were given, so a false result does
        // not mean that nothing will be drawn.
        if (!particle) return false;
        group->InitRandomParticle(*particle);
        // Set after InitRandomParticle, so that the caller's spot stands over any position the
        // initialisation chose.
        particle->position = position;
    }
    return true;
}

void VDamageVisualizer::ShowNumber(int32_t particleKind, int32_t textureKind, hkvVec3& position, int32_t value,
                                   bool showSign, bool scatter, bool followLocalPlayer)
{
    // Word kinds are refused because they have no digit glyphs. Negative values are refused so
    // that std::to_string yields digits only, without a minus that the digit lookup below could
    // not index; the sign is asked for through showSign.
    if (particleKind < 0 || particleKind >= DS_MAX || textureKind < 0 || textureKind >= kFirstWordKind || value < 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ShowNumber>> Wrong kind(%d, %d) or value(%d)", particleKind, textureKind,
                                          value);
        return;
    }
    std::unique_ptr<DamageNumberEntry> entry = MakeEntry(particleKind, textureKind, position, followLocalPlayer);
    if (!entry) return;
    const std::vector<VSmartPtr<VTextureObject>>& glyphs = m_textures[textureKind].glyphs;
    // The sign goes in first because DrawEntry lays the glyphs out from left to right: 105 with a
    // sign becomes the glyphs 10, 1, 0, 5.
    if (showSign && glyphs.size() > kSignGlyph) entry->m_aGlyphs.push_back(glyphs[kSignGlyph]);
    for (const char digit : std::to_string(value))
    {
        const auto glyph = static_cast<size_t>(digit - '0');
        if (glyph < glyphs.size()) entry->m_aGlyphs.push_back(glyphs[glyph]);
    }
    // Moving the unique_ptr leaves the entry at its address, and AddEntry trims the list before it
    // appends, so this reference stays valid for the rest of the method.
    DamageNumberEntry& shown = *entry;
    AddEntry(std::move(entry));
    hkvVec3 spot = position;
    if (scatter)
    {
        const float r1 = RandomUnit();
        const float r2 = RandomUnit();
        const auto spread = kScatterFontSizes * static_cast<float>(shown.fontSize);
        // The second draw moves x and the first moves z; the height is left alone, so the number
        // keeps its level above the character.
        spot.x += spread * r2;
        spot.z += spread * r1;
    }
    // The caller's position changes only when every group got its particle; otherwise it keeps the
    // value it came in with.
    if (PlaceParticles(shown, spot)) position = spot;
}

void VDamageVisualizer::ShowText(int32_t particleKind, int32_t textureKind, const hkvVec3& position)
{
    if (particleKind < 0 || particleKind >= DS_MAX || textureKind < 0 || textureKind >= DTS_MAX)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ShowText>> Wrong kind(%d, %d)", particleKind, textureKind);
        return;
    }
    std::unique_ptr<DamageNumberEntry> entry = MakeEntry(particleKind, textureKind, position, false);
    if (!entry) return;
    const std::vector<VSmartPtr<VTextureObject>>& glyphs = m_textures[textureKind].glyphs;
    // A word kind loads one glyph, so the first is the whole word. With an empty list the entry is
    // still added and counts towards the cap, but draws nothing.
    if (!glyphs.empty()) entry->m_aGlyphs.push_back(glyphs.front());
    DamageNumberEntry& shown = *entry;
    AddEntry(std::move(entry));
    // The result is not needed here: a word is not scattered, so there is no moved position to
    // hand back.
    PlaceParticles(shown, position);
}

void VDamageVisualizer::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The sender is compared before the cast, because only data sent by OnRenderHook is to be read
    // as render-hook data.
    if (!data || data->m_pSender != &Vision::Callbacks.OnRenderHook) return;
    const auto* hook = TypedCast<const VisRenderHookDataObject_cl>(data);
    if (hook && hook->m_iEntryConst == kOverlayRenderHook) Render();
}

// An entry lives about one second: its life runs down by the frame time, and it goes earlier when its
// instance is gone.
void VDamageVisualizer::Render()
{
    // Returning here also stops the ageing: entries hidden halfway through their life go on from
    // the same point when the display is shown again.
    if (m_bHidden || m_numbers.empty()) return;
    const VisRenderContext_cl* context = VisRenderContext_cl::GetCurrentContext();
    // Contexts that do not show the overlay must leave before the loop, or their passes would use
    // up the entries' life as well.
    if (!context || (context->GetRenderFlags() & kOverlayContextFlag) == 0) return;
    IVRender2DInterface* renderer = Vision::RenderLoopHelper.BeginOverlayRendering();
    if (!renderer) return;
    const float dt = Vision::GetTimer()->GetTimeDifference();
    const hkvVec3 playerPosition = LocalPlayerPosition();
    for (auto it = m_numbers.begin(); it != m_numbers.end();)
    {
        DamageNumberEntry& entry = **it;
        // Life is reduced before the test, so an entry that runs out in this frame is released
        // without being drawn again.
        entry.m_fLife -= dt;
        if (!entry.m_spEffect || entry.m_spEffect->IsDead() || entry.m_fLife < 0.0f)
        {
            ReleaseEntry(entry);
            // erase returns the next entry, so the iterator is advanced only for entries that
            // stay.
            it = m_numbers.erase(it);
            continue;
        }
        DrawEntry(entry, *renderer, *context, playerPosition);
        ++it;
    }
    // Closes the overlay pass begun above; the loop has no early return, so every successful begin
    // reaches this call.
    Vision::RenderLoopHelper.EndOverlayRendering();
}

// One row of glyphs per live particle, centred on its screen position, sized by the particle and tinted by
// its colour.
void VDamageVisualizer::DrawEntry(const DamageNumberEntry& entry, IVRender2DInterface& renderer,
                                  const VisRenderContext_cl& context, const hkvVec3& playerPosition)
{
    VisParticleEffect_cl& effect = *entry.m_spEffect;
    // Spacing comes from the font size and glyph size from the particle, so glyphs that grow or
    // shrink keep their distance. Three glyphs of size 22 at scale 1 make a row of 66 and start 33
    // left of the centre, at -33, -11 and 11.
    const float advance = static_cast<float>(entry.fontSize) * entry.scale;
    const float rowWidth = static_cast<float>(entry.m_aGlyphs.size()) * advance;
    for (size_t index = 0; index < effect.GetParticleGroupCount(); ++index)
    {
        VisParticleGroup_cl* group = effect.GetParticleGroup(index);
        if (!group) continue;
        for (int32_t slot = 0; slot < group->GetNumOfParticles(); ++slot)
        {
            const Particle_t& particle = group->GetParticle(slot);
            if (!particle.valid) continue;
            hkvVec3 point = particle.position;
            // If the player stood at x 100 when the number appeared and is now at 130, the point
            // is drawn 30 further along x. The stored particle is not changed, so the shift does
            // not add up from frame to frame.
            if (!entry.m_vAnchor.isZero(kAnchorTolerance)) point += playerPosition - entry.m_vAnchor;
            float screenX = 0.0f;
            float screenY = 0.0f;
            float depth = 0.0f;
            // A point that cannot be projected is skipped for this frame only; the entry goes on
            // ageing and may be drawn in a later one.
            if (!context.Project2D(point, screenX, screenY, depth)) continue;
            renderer.SetDepth(depth);
            float x = screenX - rowWidth / 2.0f + entry.offsetX;
            // The row is centred only horizontally: the projected point, plus the offset, gives
            // the top edge of the glyphs, which extend below it.
            const float top = screenY + entry.offsetY;
            const float side = particle.size * entry.scale;
            for (const VSmartPtr<VTextureObject>& glyph : entry.m_aGlyphs)
            {
                renderer.DrawTexturedQuad(x, top, x + side, top + side, glyph.GetPtr(), particle.color);
                x += advance;
            }
        }
    }
}

void VDamageVisualizer::ReleaseHitEffects()
{
    // The effects are told to finish before the list drops its references, as clearing alone would
    // not end them.
    for (const VSmartPtr<VisParticleEffect_cl>& effect : m_hitEffects)
        FinishEffect(effect.GetPtr());
    m_hitEffects.clear();
}

size_t VDamageVisualizer::AddHitEffect(VisParticleEffect_cl* effect)
{
    const auto cap = static_cast<size_t>(GetMaxHitEffectCount());
    // At level 0 an eleventh effect finishes the oldest of the ten. Effects that have ended by
    // themselves are not taken out, so they hold their place until they are pushed out or DeInit
    // clears the list.
    while (!m_hitEffects.empty() && m_hitEffects.size() >= cap)
    {
        FinishEffect(m_hitEffects.front().GetPtr());
        m_hitEffects.erase(m_hitEffects.begin());
    }
    m_hitEffects.emplace_back(effect);
    // The length includes the effect just added, so it is at least 1.
    return m_hitEffects.size();
}

int32_t VDamageVisualizer::GetMaxNumberCount()
{
    return CapsInForce().numbers;
}

int32_t VDamageVisualizer::GetMaxHitEffectCount()
{
    return CapsInForce().hitEffects;
}
