// The play scene's messages of what a character carries beyond its stats: its special options.
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The local player first, then the other players.
CPlayer* FindOptionHolder(uint32_t characterId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    CMyPlayer* me = objects->GetMyPlayer();
    if (me && static_cast<uint32_t>(me->GetObjectId()) == characterId) return me;
    return objects->GetPlayer(characterId);
}
} // namespace

// Each entry sets the option at its index; the character's own status window shows the new values.
void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST(XPacket& packet)
{
    STSpecialOptionList list;
    ReadRecord(packet, list);
    CPlayer* character = FindOptionHolder(static_cast<uint32_t>(list.characterId));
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
