// The play scene's handlers of the gathering command (main 37): a character's cast on a gathering object starts,
// is cancelled or ends with its reward, and the server switches gathering objects on and off.
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
constexpr const char* kInteractionEnableHook = "OnInteractionEnable";
// The event state of a gathering object that the server has switched off.
constexpr uint32_t kGatherObjectOff = 2;
constexpr float kGatherMillisecondsToSeconds = 0.001f;
constexpr int32_t kGatherChatChannel = 7;
constexpr int32_t kGatherChatColour = 10;
// The drop notice shows above the character's head, for this long.
constexpr float kGatherNoticeRaise = 50.0f;
constexpr int32_t kGatherNoticeShowTime = 100;

bool IsGatheringLocalPlayer(const CMoverEx& character)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() == &character;
}

CInteractiveObject* FindGatherObject(int32_t objectId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetInteractiveObject(static_cast<uint32_t>(objectId)) : nullptr;
}

// A refused gathering: the local player reads why, and the character stops where it stands.
void RefuseGathering(CMoverEx& character, int32_t refusalTextId)
{
    if (IsGatheringLocalPlayer(character) && GetInGamePanel())
        AddChatSystemMessage(static_cast<uint16_t>(refusalTextId));
    character.StopInteraction(false);
}

// "name", or "name x count" for more than one.
std::u16string GatheredItemText(const std::u16string& name, int16_t count)
{
    if (count <= 1) return name;
    return name + u" x " + OS::Utf8ToUtf16(std::to_string(count));
}

void ShowGatheredItem(const CMoverEx& character, const STRewardItemInfo& reward)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(static_cast<uint32_t>(reward.itemId));
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!script || !panel || GetCurrentPanel() != panel) return;
    const std::u16string text = GatheredItemText(script->itemName, reward.itemCount);
    AddChatLine(text, kGatherChatChannel, kGatherChatColour);
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    if (!context || !hud) return;
    const hkvVec3 above =
        character.GetPosition() + hkvVec3(0.0f, 0.0f, character.GetHavokCapsuleHeight() + kGatherNoticeRaise);
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    if (!context->Project2D(above, x, y, depth)) return;
    hud->SetDropItemInfo(OS::Utf16ToUtf8(script->iconName + u".png"), text, x, y, kGatherNoticeShowTime, item->grade,
                         false);
}

// The gathering box of the id among the scene's interaction boxes; null when none has it.
VEventBox* FindGatherBox(int32_t objectId)
{
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kInteraction))
        if (box->GetID() == objectId) return box;
    return nullptr;
}

// Switches the gathering object of the box on or off and tells the main script; false when the box has no
// interactive object (the objects after it in a list stay as they are).
bool SwitchGatherObject(int32_t objectId, bool enabled)
{
    VEventBox* box = FindGatherBox(objectId);
    if (!box) return true;
    CInteractiveObject* object = FindGatherObject(objectId);
    if (!object) return false;
    object->SetVisiblePlayer(enabled ? 1 : 0);
    if (enabled)
        box->ClearState(kGatherObjectOff);
    else
        box->SetState(kGatherObjectOff);
    GameScriptManager& scripts = GameScriptManager::GetInstance();
    if (scripts.HasMainFunction(kInteractionEnableHook))
        scripts.ExecuteMainFunction(kInteractionEnableHook, {box->GetID(), enabled});
    return true;
}
} // namespace

void PlayScene::receive_eSUB_CMD_VACCUM_CLICK_START(XPacket& packet)
{
    STGatherClick record;
    if (!ReadRecord(packet, record)) return;
    if (CMoverEx* character = CObjectMng::FindMover(static_cast<uint32_t>(record.characterId)))
    {
        if (record.refusalTextId != 0)
            RefuseGathering(*character, record.refusalTextId);
        else if (CInteractiveObject* object = FindGatherObject(record.objectId);
                 object && object->GetInteractionRecord())
        {
            if (object->GetInteractionTimeMs() > 0)
                character->StartInteraction(static_cast<float>(object->GetInteractionTimeMs()) *
                                                kGatherMillisecondsToSeconds,
                                            object->GetEventObject(), object->GetInteractionMotion());
        }
        else
            return;
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_VACCUM_CLICK_START");
}

void PlayScene::receive_eSUB_CMD_VACCUM_CLICK_CANCEL(XPacket& packet)
{
    STGatherClick record;
    if (!ReadRecord(packet, record)) return;
    if (CMoverEx* character = CObjectMng::FindMover(static_cast<uint32_t>(record.characterId)))
        character->StopInteraction(false);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_VACCUM_CLICK_CANCEL");
}

// A gathering that succeeds goes on at once for the local player: its next cast is asked for.
void PlayScene::receive_eSUB_CMD_VACCUM_CLICK_COMPLETE(XPacket& packet)
{
    STGatherResult record;
    if (!ReadRecord(packet, record)) return;
    if (CMoverEx* character = CObjectMng::FindMover(static_cast<uint32_t>(record.characterId)))
    {
        if (record.refusalTextId != 0)
            RefuseGathering(*character, record.refusalTextId);
        else
        {
            const bool local = character->Identity().IsLocalControl() != 0;
            const bool gathered = record.success > 0;
            if (const CInteractiveObject* object = FindGatherObject(record.objectId))
            {
                InterActionManager::GetInstance().RunInteraction(object->GetEventObject(), gathered);
                if (local && gathered)
                    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_VACCUM_CLICK_START(record.objectId);
            }
            if (local)
                for (const STRewardItemInfo& reward : record.rewards)
                    ShowGatheredItem(*character, reward);
        }
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_VACCUM_CLICK_COMPLETE");
}

void PlayScene::receive_eSUB_CMD_VACCUM_IN(XPacket& packet)
{
    STGatherObjectState record;
    if (!ReadRecord(packet, record)) return;
    if (!SwitchGatherObject(record.objectId, true)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_VACCUM_IN");
}

// The local player's cast on an object that goes away ends here; the server knows already.
void PlayScene::receive_eSUB_CMD_VACCUM_OUT(XPacket& packet)
{
    STGatherObjectOut record;
    if (!ReadRecord(packet, record)) return;
    if (!SwitchGatherObject(record.objectId, false)) return;
    CMyPlayer* player = MyPlayer();
    if (player && player->Interaction().GetInteractionObjectID() == static_cast<uint32_t>(record.objectId))
        player->StopInteraction(false);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_VACCUM_OUT");
}

void PlayScene::receive_eSUB_CMD_VACCUM_INFOS(XPacket& packet)
{
    STGatherObjectList record;
    if (!ReadRecord(packet, record)) return;
    for (const STGatherObjectState& object : record.objects)
        if (!SwitchGatherObject(object.objectId, true)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_VACCUM_INFOS");
}
