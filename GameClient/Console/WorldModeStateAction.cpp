/*
 * Gathers the mode, its current slot and the record of placed objects from the world mode manager
 * into one log line.
 */
#include "GameClient/Console/WorldModeStateAction.h"

#include "GameClient/Manager/CWorldModeManager.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>

bool WorldModeStateAction::Do(const VArgList&)
{
    const CWorldModeManager& modes = CWorldModeManager::GetInstance();
    const int32_t slot = modes.GetCurrentSlot();
    // kNoSlot must not reach GetSlot, so it is tested first and leaves the name empty. The name is
    // UTF-16 and the log takes UTF-8.
    const std::string prefab = slot == CWorldModeManager::kNoSlot ? "" : OS::Utf16ToUtf8(modes.GetSlot(slot).prefabName);
    // No record counts as 0 objects.
    const VPrefabInstanceInfo* record = modes.GetInstanceRecord();
    const size_t objects = record ? record->m_Instances.size() : 0;
    CDebugLog::GetInstance()->ShowLog(
        0, "WorldModeState>> mode(%d) state(%d) applied(%d) slot(%d) prefab(%s) objects(%d) minutes(%d)",
        modes.GetModeState().modeId, modes.GetModeState().state, modes.IsApplied() ? 1 : 0, slot, prefab.c_str(),
        static_cast<int32_t>(objects), modes.GetRemainingMinutes());
    return true;
}

