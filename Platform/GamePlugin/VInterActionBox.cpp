/*
 * Stores the rendering and effect set-up and derives the runs left from the run limit and the run
 * count. InitRenderingObject must come before SetCurrentRunCount, since it supplies the limit and
 * resets the runs left to it.
 */
#include "Platform/GamePlugin/VInterActionBox.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNAMIC(VInterActionBox, VEventBox, &Vision::GetEngineModule())

void VInterActionBox::InitRenderingObject(int32_t renderingType, const char* model, bool, int32_t renderingFlag,
                                          int32_t, float range, int32_t runLimit, float seconds)
{
    m_renderingType = renderingType;
    // A std::string cannot be built from null, so null becomes empty.
    m_renderingModel = model ? model : "";
    m_renderingFlag = renderingFlag;
    m_maxActiveRange = range;
    m_runLimit = runLimit;
    m_remainingRuns = runLimit;
    m_runSeconds = seconds;
}

void VInterActionBox::SetCurrentRunCount(int32_t count)
{
    m_currentRunCount = count;
    // Never negative: limit 5 with count 2 leaves 3, with count 7 leaves 0.
    m_remainingRuns = m_runLimit > count ? m_runLimit - count : 0;
}

void VInterActionBox::InitEnableEffect(const char* effect, float value, const hkvVec3& first, const hkvVec3& second)
{
    m_enableEffect = effect ? effect : "";
    m_enableEffectValue = value;
    m_enableEffectVectors[0] = first;
    m_enableEffectVectors[1] = second;
}
