// The play scene's messages of what a character carries beyond its stats: its special options.
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

// Each entry sets the option at its index; the character's own status window shows the new values.
void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST(XPacket& packet)
{
    STSpecialOptionList list;
    ReadRecord(packet, list);
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* character = objects ? objects->GetPlayer(static_cast<uint32_t>(list.characterId)) : nullptr;
    if (!character)
    {
        CDebugLog::GetInstance()->ShowLog(2, "Wrong Stat User[CHARACTER_UPDATE_SPECIAL_OPTION_LIST] >> %d ",
                                          list.characterId);
        return;
    }
    // Indexes outside the option array are ignored by the setter.
    for (const STSpecialOptionEntry& entry : list.entries) character->SetAbilityValue(entry.index, entry.value);
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    if (!status || !IsOpenDialog(status) || !character->IsLocalPlayer()) return;
    status->RefreshStatus();
    status->RefreshSubStatus();
}
