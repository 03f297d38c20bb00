#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/UI/InGame/InGamePanel_cl.h"

void HeadUpDisplay_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    ResetCrossHairTypes();
    SetRootClipName("HUDThis");
}

void HeadUpDisplay_cl::ResetCrossHairTypes()
{
    m_crossHairOverrideType = 0;
    m_crossHairDefaultType = 0;
    // The first request after a reset always reaches the movie.
    m_crossHairCurrentType = -1;
}

void HeadUpDisplay_cl::SetCrossHairType(int32_t type)
{
    if (type <= kLastDefaultType)
    {
        m_crossHairDefaultType = type;
        if (m_crossHairOverrideType != 0) return;
    }
    if (type == m_crossHairCurrentType) return;
    m_crossHairCurrentType = type;
    InvokeMovie(kCrossHairClip, "SetCrossHairType", VScaleformValueArg{VScaleformValue(type)});
}

void HeadUpDisplay_cl::SetCrossHairTypeOverride(int32_t type)
{
    if (type == m_crossHairOverrideType) return;
    m_crossHairOverrideType = type;
    SetCrossHairType(type != 0 ? type : m_crossHairDefaultType);
}

void HeadUpDisplay_cl::StartInteractionGauge(uint32_t durationMs)
{
    InvokeMovie(kCrossHairClip, "SetProgressCircle", VScaleformValueArg{VScaleformValue(durationMs)});
}

HeadUpDisplay_cl* HeadUpDisplay_cl::Find()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->GetHeadUpDisplay() : nullptr;
}

void HeadUpDisplay_cl::SetPanelCrossHairType(int32_t type)
{
    if (HeadUpDisplay_cl* hud = Find()) hud->SetCrossHairType(type);
}
