// The play scene's gesture messages: a character's gesture (an emote) is shown where the server puts it, with a
// line in the chat, and the server's gesture slots fill the quick bar's six.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr float kGestureDirectionLimit = 360.0f;
constexpr int32_t kGestureChatKind = 7;
constexpr int32_t kGestureChatColour = 4;

// A set gesture is one the equipped costume sets grant; the row's texts tell the chat who made it.
bool IsSetGesture(const tb_Gesture& row)
{
    return row.endsWithSetSkills == 1;
}

uint16_t OwnGestureText(const tb_Gesture& row)
{
    return static_cast<uint16_t>(row.f10_12[0]);
}

uint16_t OthersGestureText(const tb_Gesture& row)
{
    return static_cast<uint16_t>(row.f10_12[1]);
}

bool SetsGrantGesture(const CPlayer& player, uint16_t gestureId)
{
    std::vector<uint32_t> granted;
    player.RefreshSetItemEffects(granted);
    return std::find(granted.begin(), granted.end(), gestureId) != granted.end();
}

// Puts another player where the server shows her gesture, facing its way.
void PlaceGesturingPlayer(CPlayer& player, const STGestureShow& gesture)
{
    const hkvVec3 position(gesture.position[0], gesture.position[1], gesture.position[2]);
    player.SetYaw(gesture.direction);
    player.SetDestPitch(gesture.pitch);
    player.SetPosition(position);
    player.StopMoving();
    player.SetPosition_ForLua(position);
}
} // namespace

void PlayScene::receive_eSUB_CMD_GESTURE_SHOW(XPacket& packet)
{
    STGestureShow gesture;
    if (!ReadRecord(packet, gesture)) return;
    if (gesture.direction < -kGestureDirectionLimit || gesture.direction > kGestureDirectionLimit)
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_GESTURE_SHOW : (%.2f,%.2f) %.1f", gesture.position[0],
                                          gesture.position[1], gesture.direction);
        return;
    }
    ShowGesture(gesture);
}

void PlayScene::ShowGesture(const STGestureShow& gesture)
{
    const auto playerId = static_cast<uint32_t>(gesture.characterId);
    if (CCommunityManager::GetInstance().IsBlocked(playerId)) return;
    const auto gestureId = static_cast<uint16_t>(gesture.gestureId & 0xFFFF);
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Gesture* row = tables ? tables->FindGesture(gestureId) : nullptr;
    CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(playerId) : nullptr;
    if (!row || !player) return;
    const bool local = player->IsLocalPlayer();
    if (CMyPlayer* me = local ? CObjectMng::FindMyPlayer() : nullptr) me->GestureRequest().Settle();
    if (!player->GetMesh()) return;
    if (IsSetGesture(*row) && !SetsGrantGesture(*player, gestureId)) return;
    if (local)
        player->StopMoving();
    else
        PlaceGesturingPlayer(*player, gesture);
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (chat && m_inGamePanel && GetCurrentPanel() == m_inGamePanel)
    {
        const std::u16string name = OS::Utf8ToUtf16(player->GetName());
        const std::u16string line =
            local ? GetUIString(OwnGestureText(*row)) : FormatUIStringText(OthersGestureText(*row), name.c_str());
        chat->AddMessage(line, 0, nullptr, kGestureChatKind, kGestureChatColour, nullptr);
    }
    player->PlayGesture(gestureId);
}

// The six slots take the gesture ids (the low half of each value); the quick bar draws them again. Before the
// skill window exists the slots stay as they are.
void PlayScene::receive_eSUB_CMD_GESTURE_SLOT_UPDATE(XPacket& packet)
{
    STGestureSlotInfo slots;
    if (!ReadRecord(packet, slots)) return;
    if (!FindDialog<SkillDialog_cl>()) return;
    std::array<uint16_t, 6>& table = CMySkillList::GetInstance().m_aGestureSlot;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint16_t>(slots.gestureIds[i] & 0xFFFF);
    if (QuickSlotDialog_cl* quick = FindDialog<QuickSlotDialog_cl>()) quick->RefreshGestureSlots();
}
