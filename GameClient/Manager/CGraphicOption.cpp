/*
 * Loads, saves and compares the graphic options, fills them from presets and applies changed ones
 * through the COptionManager. kGraphicRows ties key texts to members for Load and Save, while the
 * screen size and mode are only written, to the general file's "Screen" section. SetPreset copies
 * a row of kGraphicPresets into the members, and DetectPreset goes the other way, finding the row
 * that the members match. Neither touches the running game: that is the work of ApplyChanged,
 * which compares this object with the wanted one and calls the manager's setters in a fixed order.
 */
#include "GameClient/Manager/CGraphicOption.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/OptionValueRows.h"

#include <utility>

namespace
{
constexpr const char* kGraphicSection = "Graphic Option";
constexpr int32_t kDefaultGraphicWidth = 1440;
constexpr int32_t kDefaultGraphicHeight = 900;

using Graphic = CGraphicOption;
// The screen mode, width, height and resolution index have no row, so reading a file leaves them
// alone.
constexpr OptionValueRow<Graphic> kGraphicRows[] = {
    NumberRow("GraphicQuality", &Graphic::m_iGraphicQuality, "2"),
    NumberRow("ShadowType", &Graphic::m_iShadowType, "1"),
    NumberRow("ShadowQuality", &Graphic::m_iShadowQuality, "1"),
    NumberRow("VisibilityQuality", &Graphic::m_iVisibilityQuality, "1"),
    NumberRow("ObjectVisibilityQuality", &Graphic::m_iObjectVisibilityQuality, "1"),
    NumberRow("TerrainVisibilityQuality", &Graphic::m_iTerrainVisibilityQuality, "1"),
    NumberRow("ParticleQuality", &Graphic::m_iParticleQuality, "1"),
    NumberRow("TextureQuality", &Graphic::m_iTextureQuality, "2"),
    NumberRow("Brightness", &Graphic::m_iBrightness, "50"),
    NumberRow("AspectRatio", &Graphic::m_iAspectRatio, "50"),
    NumberRow("Gamma", &Graphic::m_iGamma, "50"),
    FlagRow("SpreadEffect", &Graphic::m_bySpreadEffect, "1"),
    FlagRow("AfterimageEffect", &Graphic::m_byAfterimageEffect, "1"),
    FlagRow("GlowEffect", &Graphic::m_byGlowEffect, "1"),
    FlagRow("OutFocus", &Graphic::m_byOutFocus, "0"),
    FlagRow("UseDestroyPhysics", &Graphic::m_byUseDestroyPhysics, "1"),
    FlagRow("AntiAliasing", &Graphic::m_byAntiAliasing, "1"),
    FlagRow("VSync", &Graphic::m_byVSync, "1"),
    FlagRow("MinimumGraphic", &Graphic::m_byMinimumGraphic, "0"),
    FlagRow("MotionBlur", &Graphic::m_byMotionBlur, "1"),
};

// The table below fills these fields by position. Neighbouring fields share a type, so a changed
// order here still compiles but puts values into the wrong options.
struct GraphicPresetRow
{
    int32_t shadowQuality, shadowType;
    uint8_t spread, afterimage, outFocus, destroyPhysics, antiAliasing;
    int32_t visibility, objectVisibility, terrainVisibility, particle, texture;
    uint8_t glow, minimumGraphic, motionBlur;
};

// The row number is the preset number kept in m_iGraphicQuality. The lowest preset still has
// particle and texture quality 1, and minimumGraphic is 0 in each row, so an option set with
// m_byMinimumGraphic on matches no preset.
constexpr GraphicPresetRow kGraphicPresets[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0},
    {1, 1, 0, 1, 0, 1, 1, 2, 2, 2, 1, 2, 1, 0, 1},
    {2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 0, 1},
};

// The dialog lists "on" first: a flag of 0 gives choice 1, any other value gives 0.
int32_t InvertedGraphicFlag(uint8_t flag)
{
    return flag != 0 ? 0 : 1;
}
} // namespace

CGraphicOption::CGraphicOption(COptionManager* manager)
{
    m_manager.manager = manager;
}

// Falls back to the process-wide manager at the time of use, so the constructor can run without
// it.
COptionManager& CGraphicOption::GetManager() const
{
    return m_manager.manager ? *m_manager.manager : COptionManager::GetInstance();
}

// The members set here that also have a row in kGraphicRows get the same values as the default
// texts there; a changed default has to be changed in both places.
void CGraphicOption::SetDefault()
{
    m_iScreenMode = 0;
    m_iScreenWidth = kDefaultGraphicWidth;
    m_iScreenHeight = kDefaultGraphicHeight;
    m_iShadowType = 1;
    m_iShadowQuality = m_iVisibilityQuality = m_iObjectVisibilityQuality = m_iTerrainVisibilityQuality = 1;
    m_iBrightness = m_iAspectRatio = m_iGamma = 50;
    m_bySpreadEffect = m_byAfterimageEffect = m_byGlowEffect = 1;
    m_byOutFocus = 0;
    m_byUseDestroyPhysics = m_byAntiAliasing = m_byVSync = 1;
    m_byMinimumGraphic = 0;
    m_byMotionBlur = 1;
    GetManager().FindResolutionIndex(kDefaultGraphicWidth, kDefaultGraphicHeight);
}

void CGraphicOption::Load(int32_t, const std::string& file)
{
    ReadOptionRows<CGraphicOption>(*this, kGraphicRows, kGraphicSection, file);
    // A preset chosen outside the game (the launcher's "CHANGEINFO") wins over the file, at every load.
    int32_t preset = 0;
    uint8_t antiAliasing = 0;
    // Without a launcher change the values just read from the file stand.
    if (!OptionFiles::FindPresetChange(preset, antiAliasing)) return;
    SetPreset(preset);
    // This must follow SetPreset, which writes the row's own anti-aliasing. With preset 2 and a
    // launcher value of 0, the row first sets 1 and this line makes it 0, while m_iGraphicQuality
    // stays 2.
    m_byAntiAliasing = antiAliasing;
}

void CGraphicOption::Save()
{
    // "CHANGEINFO" is written as 0 at each save, next to the quality and anti-aliasing now in use.
    // Those two also go to the common file with the rows below.
    const std::pair<const char*, int32_t> screen[] = {
        {"WIDTH", m_iScreenWidth}, {"HEIGHT", m_iScreenHeight},          {"SCREENMODE", m_iScreenMode},
        {"CHANGEINFO", 0},         {"QUALITY", m_iGraphicQuality}, {"ANTIALIASING", m_byAntiAliasing},
    };
    for (const auto& [key, value] : screen)
        OptionFiles::WriteGeneralIniText("Screen", key, std::to_string(value));
    WriteOptionRows<CGraphicOption>(*this, kGraphicRows, kGraphicSection, OptionFiles::CommonFilePath());
}

// Null or another option type counts as unchanged, as the cast gives null.
bool CGraphicOption::IsChanged(const COptionBase* other) const
{
    const auto* graphic = dynamic_cast<const CGraphicOption*>(other);
    return graphic && !(*this == *graphic);
}

void CGraphicOption::LoadDefault()
{
    // The screen values are set by hand because Load does not read them. Since the file goes
    // through Load, a launcher preset wins over the default file as well.
    m_iScreenMode = 0;
    m_iScreenWidth = kDefaultGraphicWidth;
    m_iScreenHeight = kDefaultGraphicHeight;
    GetManager().FindResolutionIndex(kDefaultGraphicWidth, kDefaultGraphicHeight);
    Load(kDefaultFileVersion, OptionFiles::DefaultGameOptionPath());
}

void CGraphicOption::SetPreset(int32_t preset)
{
    // The number is stored before the range check. A number without a row, such as -1 or 3, is
    // therefore remembered while the detailed values stay as they are. V-sync, brightness,
    // contrast, gamma and the screen belong to no preset and are never changed here.
    m_iGraphicQuality = preset;
    if (preset < 0 || preset >= static_cast<int32_t>(std::size(kGraphicPresets))) return;
    const GraphicPresetRow& row = kGraphicPresets[preset];
    m_iShadowQuality = row.shadowQuality;
    m_iShadowType = row.shadowType;
    m_bySpreadEffect = row.spread;
    m_byAfterimageEffect = row.afterimage;
    m_byOutFocus = row.outFocus;
    m_byUseDestroyPhysics = row.destroyPhysics;
    m_byAntiAliasing = row.antiAliasing;
    m_iVisibilityQuality = row.visibility;
    m_iObjectVisibilityQuality = row.objectVisibility;
    m_iTerrainVisibilityQuality = row.terrainVisibility;
    m_iParticleQuality = row.particle;
    m_iTextureQuality = row.texture;
    m_byGlowEffect = row.glow;
    m_byMinimumGraphic = row.minimumGraphic;
    m_byMotionBlur = row.motionBlur;
}

// Compares twelve of the values a preset sets. The spread effect, the afterimage effect and
// m_iVisibilityQuality are not among them, so changing just those keeps the preset. Rows must
// differ in at least one compared value, or DetectPreset would report the lower row for both; rows
// 1 and 2 differ in shadow quality, out-focus and particle quality.
bool CGraphicOption::IsSamePreset(const CGraphicOption& other) const
{
    return m_iShadowType == other.m_iShadowType && m_iShadowQuality == other.m_iShadowQuality &&
           m_iObjectVisibilityQuality == other.m_iObjectVisibilityQuality &&
           m_iTerrainVisibilityQuality == other.m_iTerrainVisibilityQuality && m_byGlowEffect == other.m_byGlowEffect &&
           m_byOutFocus == other.m_byOutFocus && m_byUseDestroyPhysics == other.m_byUseDestroyPhysics &&
           m_byAntiAliasing == other.m_byAntiAliasing && m_byMinimumGraphic == other.m_byMinimumGraphic &&
           m_byMotionBlur == other.m_byMotionBlur && m_iParticleQuality == other.m_iParticleQuality &&
           m_iTextureQuality == other.m_iTextureQuality;
}

int32_t CGraphicOption::DetectPreset()
{
    // A scratch object that is only filled and compared. It can be reused for each row because
    // SetPreset overwrites every value that IsSamePreset looks at.
    CGraphicOption candidate(m_manager.manager);
    for (int32_t preset = 0; preset < static_cast<int32_t>(std::size(kGraphicPresets)); ++preset)
    {
        candidate.SetPreset(preset);
        if (!candidate.IsSamePreset(*this)) continue;
        m_iGraphicQuality = preset;
        return preset;
    }
    // Preset 2 with the particle quality lowered to 1 ends here: row 2 fails on that value, and
    // row 1 still differs in shadow quality and out-focus.
    m_iGraphicQuality = kCustomPreset;
    return kCustomPreset;
}

// V-sync, the glow and the other flags come back as list choices; the rest are returned as stored.
// Types are the dialog's numbers, so a new one has to agree with the dialog.
int32_t CGraphicOption::GetSelectIndex(int32_t type) const
{
    switch (type)
    {
    case 0: return m_iScreenMode;
    case 1: return m_iResolutionIndex;
    case 2: return m_iShadowType;
    case 3: return InvertedGraphicFlag(m_byGlowEffect);
    case 4: return InvertedGraphicFlag(m_byOutFocus);
    case 5: return InvertedGraphicFlag(m_byUseDestroyPhysics);
    case 6: return InvertedGraphicFlag(m_byAntiAliasing);
    case 7: return InvertedGraphicFlag(m_byVSync);
    case 8: return m_iGraphicQuality;
    case 9: return InvertedGraphicFlag(m_byMinimumGraphic);
    case 10: return InvertedGraphicFlag(m_byMotionBlur);
    default: return 0;
    }
}

int32_t CGraphicOption::GetSliderValue(int32_t type) const
{
    switch (type)
    {
    case 0: return m_iBrightness;
    case 1: return m_iAspectRatio;
    case 2: return m_iGamma;
    default: return 0;
    }
}

// Types start at 1 here, so 0 falls to the default like an unknown type.
int32_t CGraphicOption::GetLevelValue(int32_t type) const
{
    switch (type)
    {
    case 1: return m_iShadowQuality;
    case 2: return m_iObjectVisibilityQuality;
    case 3: return m_iTerrainVisibilityQuality;
    case 4: return m_iParticleQuality;
    case 5: return m_iTextureQuality;
    default: return 0;
    }
}

// Brings the running game from this object's values to those of `wanted`, which is only read. Null
// or another option type does nothing.
void CGraphicOption::ApplyChanged(const COptionBase* wanted)
{
    const auto* next = dynamic_cast<const CGraphicOption*>(wanted);
    if (!next) return;
    COptionManager& manager = GetManager();
    // The screen changes first; the values below then apply to the new one.
    if (next->m_iScreenMode != m_iScreenMode || next->m_iResolutionIndex != m_iResolutionIndex ||
        next->m_byVSync != m_byVSync)
        manager.SetScreenMode(next->m_iScreenMode, next->m_iResolutionIndex, next->m_byVSync);
    if (next->m_iGraphicQuality != m_iGraphicQuality)
    {
        // The preset goes first and the single values after it, since a preset applied later would
        // overwrite choices the player made on top of it.
        manager.SetGraphicQuality(next->m_iGraphicQuality, false);
        const CGraphicOption& filled = manager.GetGraphicOption();
        // When this object is not the manager's own option, it takes over the state the preset
        // call left there, so the comparisons below start from that state and not from the old
        // values.
        if (&filled != this) *this = filled;
        // These calls are made without comparing, so each listed value is sent even where the
        // preset already holds it. The shadow type is left to the comparison below.
        manager.SetShadowQuality(next->m_iShadowQuality, true);
        manager.SetVisibility(next->m_iVisibilityQuality, true);
        manager.SetObjectVisibility(next->m_iObjectVisibilityQuality, true);
        manager.SetTerrainVisibility(next->m_iTerrainVisibilityQuality, true);
        manager.SetParticleQuality(next->m_iParticleQuality, true);
        manager.SetTextureQuality(next->m_iTextureQuality, true);
        manager.SetRadialBlur(next->m_bySpreadEffect, true);
        manager.SetScreenBlur(next->m_byAfterimageEffect, true);
        manager.SetGlowEffect(next->m_byGlowEffect, true);
        manager.SetDepthOfField(next->m_byOutFocus, true);
        manager.SetDestructionPhysics(next->m_byUseDestroyPhysics, true);
        manager.SetMinimumGraphic(next->m_byMinimumGraphic, true);
        manager.SetMotionBlur(next->m_byMotionBlur, true);
        manager.SetAntiAliasing(next->m_byAntiAliasing, true);
    }
    // The values that still differ, in this order.
    const auto apply = [&](auto member, void (COptionManager::*setter)(int32_t, bool))
    {
        // The members are compared at the moment of each call, so a change an earlier setter made
        // to this object is taken into account. Flag members widen to the setter's int32_t.
        if (this->*member != next->*member) (manager.*setter)(next->*member, true);
    };
    apply(&CGraphicOption::m_iShadowQuality, &COptionManager::SetShadowQuality);
    apply(&CGraphicOption::m_iVisibilityQuality, &COptionManager::SetVisibility);
    apply(&CGraphicOption::m_iObjectVisibilityQuality, &COptionManager::SetObjectVisibility);
    apply(&CGraphicOption::m_iTerrainVisibilityQuality, &COptionManager::SetTerrainVisibility);
    apply(&CGraphicOption::m_bySpreadEffect, &COptionManager::SetRadialBlur);
    apply(&CGraphicOption::m_byAfterimageEffect, &COptionManager::SetScreenBlur);
    apply(&CGraphicOption::m_byGlowEffect, &COptionManager::SetGlowEffect);
    apply(&CGraphicOption::m_byOutFocus, &COptionManager::SetDepthOfField);
    apply(&CGraphicOption::m_byUseDestroyPhysics, &COptionManager::SetDestructionPhysics);
    apply(&CGraphicOption::m_byAntiAliasing, &COptionManager::SetAntiAliasing);
    apply(&CGraphicOption::m_iShadowType, &COptionManager::SetShadowType);
    apply(&CGraphicOption::m_iBrightness, &COptionManager::SetBrightness);
    // Some members and setters carry different names: m_iAspectRatio feeds the contrast here, as
    // m_bySpreadEffect feeds the radial blur and m_byOutFocus the depth of field above.
    apply(&CGraphicOption::m_iAspectRatio, &COptionManager::SetContrast);
    apply(&CGraphicOption::m_byVSync, &COptionManager::SetVSync);
    apply(&CGraphicOption::m_iGamma, &COptionManager::SetGamma);
    apply(&CGraphicOption::m_byMinimumGraphic, &COptionManager::SetMinimumGraphic);
    apply(&CGraphicOption::m_byMotionBlur, &COptionManager::SetMotionBlur);
    apply(&CGraphicOption::m_iTextureQuality, &COptionManager::SetTextureQuality);
    // Sent without a comparison, so the particle quality is set at each call even when nothing
    // changed.
    manager.SetParticleQuality(next->m_iParticleQuality, true);
    // The dialog page is refreshed last, once all setters have run, so that it does not show
    // values from halfway through.
    manager.RefreshOptionDialogPage(COptionManager::kGraphicKind);
}
