/*
 * Hands lower classes the functions and objects through which they reach higher ones, so the
 * includes point downwards only from here. The small adapters give singleton calls the plain
 * signatures the setters take. Each adapter fetches its singleton when it is called, while the
 * room panel and the flowerpot window are fetched during the connecting itself.
 */
#include "GameClient/System/ProgramParts.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/Player/LocalPlayerNearby.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/OpenClassBits.h"
#include "GameClient/Table/TableConfig.h"
#include "GameClient/UI/InGame/InGamePanelSlots.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/MyRoom/FlowerpotWindow.h"
#include "GameClient/UI/MyRoom/RoomLayerPanel.h"

namespace
{
// GetLocalizedTableName changes the string it is given, so it works on a copy and the caller's
// view stays untouched.
std::string LocalizedTableName(std::string_view tableName)
{
    std::string name(tableName);
    CGeneral::GetInstance()->GetLocalizedTableName(name);
    return name;
}

// Registered as a function and not as a finished value, so the settings are those the
// configuration holds at the time of the call.
TableSettings ReadTableSettings()
{
    const CGeneral& general = *CGeneral::GetInstance();
    return {general.m_iFileArchive, general.m_byShowTableID != 0, &LocalizedTableName};
}

void PlayRoomSound(const char* eventName, const hkvVec3& position)
{
    GameSoundSystem::GetInstance().PlayEventAt("Sounds/QM_Project", eventName, position);
}

void PlayRoomUiSound(const char* name, int32_t mode)
{
    CUISoundManager::GetInstance().PlayActSound(name, mode);
}

bool IsRoomWorldLoaded()
{
    return GameWorldManager::GetInstance().IsSceneLoaded();
}

// The index is not tested here; it must be a valid position in the slot table.
QuillmarshUIBase_cl* BuildInGamePanelSlot(size_t index)
{
    return GetInGamePanelSlots()[index].Build();
}
} // namespace

void ConnectProgramParts()
{
    InGamePanel_cl::SetSlots(&BuildInGamePanelSlot, GetInGamePanelDialogBuildOrder());
    TableConfig::SetSource(&ReadTableSettings);
    CGeneral::SetOpenClassSource(&CollectOpenClassBits);
    CBatchLayer::SetPanelHost(&RoomLayerPanel::GetInstance());
    CBatchLayer::SetEffectFactory(&CreateCheckedParticleEffect);
    CBatchLayer::SetSoundPlayer(&PlayRoomSound);
    CBatchLayer::SetUiSoundPlayer(&PlayRoomUiSound);
    CBatchLayer::SetWorldLoadedTest(&IsRoomWorldLoaded);
    LocalPlayerNearby::SetFlowerpotWindow(&FlowerpotWindow::GetInstance());
}
