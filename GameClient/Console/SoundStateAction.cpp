/*
 * Reads the sound options and the current music event and writes both as one log line; it changes
 * no sound state.
 */
#include "GameClient/Console/SoundStateAction.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Sound/VFmodEvent.h"

bool SoundStateAction::Do(const VArgList&)
{
    const CSoundOption& option = COptionManager::GetInstance().GetSoundOption();
    const VFmodEvent* bgm = GameSoundSystem::GetInstance().GetBGMEvent();
    // Without music the event is null, so its three fields fall back to "none", 0.00 and 0.
    CDebugLog::GetInstance()->ShowLog(
        0, "SoundState>> bgm(%s) volume(%.2f) muted(%d) master(%d,%d) bg(%d,%d)",
        bgm ? bgm->GetEventName().c_str() : "none", bgm ? bgm->GetVolume() : 0.0f, bgm && bgm->IsMuted() ? 1 : 0,
        option.IsOn(CSoundOption::kMaster) ? 1 : 0, option.GetVolume(CSoundOption::kMaster),
        option.IsOn(CSoundOption::kBackground) ? 1 : 0, option.GetVolume(CSoundOption::kBackground));
    return true;
}
