// The screen blurs of the player's own action data: a radial blur for the trigger's time, or the player drawn
// with motion blur.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

namespace
{
constexpr uint8_t kBlurRadial = 1;
constexpr uint8_t kBlurMotion = 2;
} // namespace

// The cast below is unchecked and entry.nKind is only logged, so the caller must pass an entry
// whose trigger is null or a ScreenBlurTrigger.
void CMyPlayer::StartOwnScreenBlur(const tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const ScreenBlurTrigger*>(entry.pTrigger);
    if (!trigger) return;
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // The first byte picks the blur; any value but 1 or 2 returns without touching the scene or
    // writing the log line.
    const uint8_t kind = trigger->m_aByte[0];
    if (kind == kBlurRadial)
    {
        // The blur gets the trigger's length, not its end time: a trigger from 0.5 to 1.25 gives
        // 0.75.
        scene.SetRadialBlurMaxTime(trigger->m_fEnd - trigger->m_fStart);
        scene.ShowRadialBlur();
    }
    else if (kind == kBlurMotion)
        scene.AddMotionBlurMover(this);
    else
        return;
    // The motion blur call takes no time, so for that kind the length appears only in this log
    // line.
    CDebugLog::GetInstance()->ShowLog(2, "ActionBuffer>> mover(%u) skill(%u) kind(%d) blur(%u) for(%.2f)", GetID(),
                                      CurrentAction().GetCurAction() ? CurrentAction().GetCurAction()->id : 0u,
                                      static_cast<int32_t>(entry.nKind), static_cast<uint32_t>(kind),
                                      trigger->m_fEnd - trigger->m_fStart);
}
