#include "GameClient/GameObject/VDamageVisualizer.h"

#include "Platform/Engine/TiXmlDocument.h"
#include "Platform/Engine/TiXmlElement.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisTextureManager_cl.h"
#include "Platform/Engine/XMLHelper.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>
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
static_assert(std::size(kParticleKindNames) == DS_MAX + 1);
static_assert(std::size(kTextureKindNames) == DTS_MAX + 1);

struct Caps
{
    int32_t numbers;
    int32_t hitEffects;
};
// By particle visibility level 0, 1 and 2.
constexpr Caps kCaps[] = {{30, 10}, {50, 30}, {100, 50}};

const Caps& CapsInForce()
{
    const int32_t level = SystemOption::GetInstance().GetParticleVisibility();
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
    return kind < static_cast<int32_t>(N) - 1 ? kind : -1;
}

std::string PathOf(const TiXmlElement& element)
{
    const char* path = element.Attribute("path");
    return path ? path : "";
}

void FinishEffect(VisParticleEffect_cl* effect)
{
    if (effect) effect->SetFinished();
}
} // namespace

VDamageVisualizer::VDamageVisualizer() = default;

VDamageVisualizer::~VDamageVisualizer() = default;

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
        if (kind >= 0) m_particles[kind].path = PathOf(*element);
    }
    for (int32_t kind = 0; kind < DS_MAX; ++kind)
    {
        if (!m_particles[kind].path.empty()) continue;
        log->ShowLog(1, "VDamageVisualizer >> do not load damage particle file(%s).", kParticleKindNames[kind]);
        return false;
    }
    return true;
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
        element->QueryFloatAttribute("OffsetX", &texture.offsetX);
        element->QueryFloatAttribute("OffsetY", &texture.offsetY);
        element->QueryIntAttribute("FontSize", &texture.fontSize);
        element->QueryFloatAttribute("Scale", &texture.scale);
    }
    for (int32_t kind = 0; kind < DTS_MAX; ++kind)
    {
        if (!m_textures[kind].basePath.empty()) continue;
        log->ShowLog(1, "VDamageVisualizer >> do not load damage particle file(%s).", kTextureKindNames[kind]);
        return false;
    }
    return true;
}

// A configuration problem has been logged; the display goes on with what it names.
void VDamageVisualizer::Init()
{
    LoadConfig(kConfigPath);
    for (ParticleKind& particle : m_particles)
        particle.effectFile = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(particle.path.c_str());
    for (int32_t kind = 0; kind < DTS_MAX; ++kind)
        LoadGlyphs(m_textures[kind], kind);
    m_initialised = true;
}

// A missing texture keeps its place as an empty glyph, so every digit stays at its position.
void VDamageVisualizer::LoadGlyphs(TextureKind& texture, int32_t kind)
{
    VisTextureManager_cl& textures = Vision::TextureManager();
    const char* base = texture.basePath.c_str();
    if (kind >= kFirstWordKind)
    {
        texture.glyphs.emplace_back(textures.Load2DTexture(OS::Format("%s.dds", base).c_str()));
        return;
    }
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
        texture.glyphs.clear();
    }
    ReleaseHitEffects();
    m_initialised = false;
}

void VDamageVisualizer::ReleaseHitEffects()
{
    for (const VSmartPtr<VisParticleEffect_cl>& effect : m_hitEffects)
        FinishEffect(effect.GetPtr());
    m_hitEffects.clear();
}

size_t VDamageVisualizer::AddHitEffect(VisParticleEffect_cl* effect)
{
    const auto cap = static_cast<size_t>(GetMaxHitEffectCount());
    while (!m_hitEffects.empty() && m_hitEffects.size() >= cap)
    {
        FinishEffect(m_hitEffects.front().GetPtr());
        m_hitEffects.erase(m_hitEffects.begin());
    }
    m_hitEffects.emplace_back(effect);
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
