// The graphic setters: each stores its value in the graphic options and, when asked to apply, hands it to the
// game plug-in's graphic settings or to the configuration.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/GraphicOptionCharacters.h"
#include "GameClient/Manager/OptionFiles.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/OS/Desktop.h"

#include <vector>

namespace
{
// Shadow type 0: the plug-in's shadow expression draws the characters' shadows; 1: each character casts its own.
constexpr int32_t kExpressionShadows = 0;
constexpr int32_t kOwnShadows = 1;
// The sample count handed to the plug-in whenever anti-aliasing is on; the option itself only
// tells on from off.
constexpr int32_t kAntiAliasingSamples = 2;

SystemOption& GraphicPlugIn()
{
    return SystemOption::GetInstance();
}

// A character either casts its own shadow or is drawn by the plug-in's shadow expression, never both.
void SwitchShadow(CMover& mover, bool own)
{
    // The two calls are opposites: a character that casts its own shadow must leave the
    // expression, or it would be drawn with both.
    if (own) GraphicPlugIn()._getRemoveShadowExpression(&mover);
    else GraphicPlugIn()._getAddShadowExpression(&mover);
    mover.EnableShadow(own ? 1 : 0);
}

} // namespace

// A negative level stands for the preset kept in m_iGraphicPreset, which
// ApplyStartupGraphicSettings sets and this method leaves alone. The level goes both to the stored
// options and to the plug-in.
void COptionManager::SetGraphicQuality(int32_t level, bool fill)
{
    if (level < 0) level = m_iGraphicPreset;
    m_graphicOption.SetPreset(level);
    GraphicPlugIn().SetSelectLevel(level);
    if (fill) m_graphicOption.SetPreset(level);
}

// Without apply the type is only stored. With it the plug-in is switched first, then each
// collected character is moved to the matching kind of shadow.
void COptionManager::SetShadowType(int32_t value, bool apply)
{
    m_graphicOption.m_iShadowType = value;
    if (!apply) return;
    GraphicPlugIn().SetShadowExpression(value);
    // Characters are switched only for types 0 and 1. Another value still reaches the plug-in, but
    // leaves each character's shadow as it was.
    if (value != kExpressionShadows && value != kOwnShadows) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // The list is gathered anew for each change and dropped at the end of the call, so no
    // character pointer is kept here.
    std::vector<CMover*> movers;
    CollectGraphicOptionCharacters(*objects, movers);
    for (CMover* mover : movers)
        SwitchShadow(*mover, value == kOwnShadows);
}

// Brings a single object in line with the stored shadow type, where SetShadowType goes through all
// collected characters. A null object is ignored, and a type other than 0 or 1 changes nothing.
void COptionManager::ApplyShadowTypeToObject(VisBaseEntity_cl* object) const
{
    if (!object) return;
    if (m_graphicOption.m_iShadowType == kExpressionShadows) GraphicPlugIn()._getAddShadowExpression(object);
    if (m_graphicOption.m_iShadowType == kOwnShadows) GraphicPlugIn()._getRemoveShadowExpression(object);
}

// The pattern of most setters below: the value is stored in any case, and apply decides whether
// the running game gets it too. Neither step checks the range.
void COptionManager::SetShadowQuality(int32_t value, bool apply)
{
    m_graphicOption.m_iShadowQuality = value;
    if (apply) GraphicPlugIn().SetShadowQuality(value);
}

void COptionManager::SetVisibility(int32_t value, bool apply)
{
    m_graphicOption.m_iVisibilityQuality = value;
    if (apply) GraphicPlugIn().SetVisibility(value);
}

void COptionManager::SetParticleQuality(int32_t value, bool apply)
{
    m_graphicOption.m_iParticleQuality = value;
    if (apply) GraphicPlugIn().SetParticleVisibility(value);
}

// Goes through OptionFiles instead of the plug-in, as SetMinimumGraphic does.
void COptionManager::SetTextureQuality(int32_t value, bool apply)
{
    m_graphicOption.m_iTextureQuality = value;
    if (apply) OptionFiles::ApplyTextureQuality(value);
}

void COptionManager::SetBrightness(int32_t value, bool apply)
{
    m_graphicOption.m_iBrightness = value;
    if (apply) GraphicPlugIn().SetBrightness(value);
}

// Contrast is kept in m_iAspectRatio. ApplyStartupGraphicSettings reads the same field for
// InitContrast, so the two must stay in step.
void COptionManager::SetContrast(int32_t value, bool apply)
{
    m_graphicOption.m_iAspectRatio = value;
    if (apply) GraphicPlugIn().SetContrast(value);
}

void COptionManager::SetGamma(int32_t value, bool apply)
{
    m_graphicOption.m_iGamma = value;
    if (apply) GraphicPlugIn().SetGamma(value);
}

// Stored in one byte, as are the effect and switch options below, so only 0 to 255 read back
// unchanged. The plug-in is given the full value.
void COptionManager::SetRadialBlur(int32_t value, bool apply)
{
    m_graphicOption.m_bySpreadEffect = static_cast<uint8_t>(value);
    if (apply) GraphicPlugIn().SetRadialBlur(value);
}

void COptionManager::SetScreenBlur(int32_t value, bool apply)
{
    m_graphicOption.m_byAfterimageEffect = static_cast<uint8_t>(value);
    if (apply) GraphicPlugIn().SetScreenBlur(value);
}

void COptionManager::SetGlowEffect(int32_t value, bool apply)
{
    m_graphicOption.m_byGlowEffect = static_cast<uint8_t>(value);
    if (apply) GraphicPlugIn().SetFakeGlowEffect(value);
}

// The field is m_byOutFocus; at startup the same field feeds InitDepthOfField.
void COptionManager::SetDepthOfField(int32_t value, bool apply)
{
    m_graphicOption.m_byOutFocus = static_cast<uint8_t>(value);
    if (apply) GraphicPlugIn().SetDepthOfField(value);
}

void COptionManager::SetDestructionPhysics(int32_t value, bool apply)
{
    m_graphicOption.m_byUseDestroyPhysics = static_cast<uint8_t>(value);
    if (apply) GraphicPlugIn().SetDestructionPhysics(value);
}

// The apply flag is ignored: the value is only stored, and it reaches the plug-in when
// ApplyAntiAliasing runs.
void COptionManager::SetAntiAliasing(int32_t value, bool)
{
    m_graphicOption.m_byAntiAliasing = static_cast<uint8_t>(value);
}

void COptionManager::SetVSync(int32_t value, bool apply)
{
    m_graphicOption.m_byVSync = static_cast<uint8_t>(value);
    if (apply) GraphicPlugIn().SetVSync(value);
}

void COptionManager::SetMinimumGraphic(int32_t value, bool apply)
{
    m_graphicOption.m_byMinimumGraphic = static_cast<uint8_t>(value);
    if (apply) OptionFiles::ApplyMinimumGraphic(value);
}

void COptionManager::SetMotionBlur(int32_t value, bool apply)
{
    m_graphicOption.m_byMotionBlur = static_cast<uint8_t>(value);
    if (apply) GraphicPlugIn().SetMotionBlur(value);
}

// Sends the stored options to the plug-in in one go. With reset they are first replaced by the
// preset; without it the stored values are used as they are.
void COptionManager::ApplyStartupGraphicSettings(int32_t preset, bool reset)
{
    CGraphicOption& graphic = m_graphicOption;
    if (reset) graphic.SetPreset(preset);
    SystemOption& plugIn = GraphicPlugIn();
    // The level comes from the options, not from the preset argument, since the two can differ
    // when reset is false. It goes in ahead of the single values, so that these have the last
    // word.
    plugIn.SetSelectLevel(graphic.m_iGraphicQuality);
    plugIn.SetShadowExpression(graphic.m_iShadowType);
    plugIn.SetShadowQuality(graphic.m_iShadowQuality);
    plugIn.SetVisibility(graphic.m_iVisibilityQuality);
    plugIn.SetParticleVisibility(graphic.m_iParticleQuality);
    plugIn.SetObjectVisibility(graphic.m_iObjectVisibilityQuality);
    plugIn.InitTerrainVisibility(graphic.m_iTerrainVisibilityQuality);
    // Several settings use an Init call here where their setters above use the Set call of the
    // same name.
    plugIn.InitBrightness(graphic.m_iBrightness);
    plugIn.InitContrast(graphic.m_iAspectRatio);
    plugIn.InitGamma(graphic.m_iGamma);
    plugIn.SetRadialBlur(graphic.m_bySpreadEffect);
    plugIn.SetScreenBlur(graphic.m_byAfterimageEffect);
    plugIn.InitDepthOfField(graphic.m_byOutFocus);
    plugIn.InitDestructionPhysics(graphic.m_byUseDestroyPhysics);
    ApplyAntiAliasing();
    plugIn.InitVSync(graphic.m_byVSync);
    // Remembered even without reset, because SetGraphicQuality falls back on it for a negative
    // level.
    m_iGraphicPreset = preset;
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    m_iDesktopWidth = desktop.width;
    m_iDesktopHeight = desktop.height;
    if (!reset) return;
    // Only a reset picks a screen size: preset 0 gives 1024 by 768, any other preset 1440 by 900.
    // It is written after SetPreset, so it replaces whatever size the preset left, and it is only
    // stored here.
    graphic.m_iScreenWidth = preset != 0 ? 1440 : 1024;
    graphic.m_iScreenHeight = preset != 0 ? 900 : 768;
}

// Turns the stored byte into a sample count: 0 stays 0, and any other value, 1 as well as 4, gives
// 2.
void COptionManager::ApplyAntiAliasing() const
{
    GraphicPlugIn().SetAntiAliasing(m_graphicOption.m_byAntiAliasing != 0 ? kAntiAliasingSamples : 0);
}

void COptionManager::ApplyChangedGraphicOptions(const CGraphicOption& edited)
{
    m_graphicOption.ApplyChanged(&edited);
}
