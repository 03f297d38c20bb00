// The game container's my-room setting: the room's title goes to the server unless the chat filter finds a
// forbidden word in it, which the player is told instead. The room menu recommends the room being visited or
// marks it a favourite, opens the cube inventory and, once the player confirms, leaves the room.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <string>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr size_t kMaxRoomTitle = 127;
constexpr uint16_t kForbiddenWordTitle = 49600;
constexpr uint16_t kForbiddenWordText = 49620;
constexpr uint16_t kPopupLeaveRoom = 49008;
constexpr uint16_t kPopupStartEdit = 22012;
constexpr int32_t kMenuArrange = 1;
constexpr int32_t kMenuCubeInventory = 2;
constexpr int32_t kMenuLeave = 3;

// Pop-up 22012: once the player confirms, the room's placement layer asks the server to start furnishing and the
// room menu turns to furnishing at once.
void AskToStartEdit()
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(kPopupStartEdit, kPopupStartEdit,
                   [](int32_t button)
                   {
                       if (button != 0) return true;
                       CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
                       if (rooms.GetPlacementLayer()) CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_EDIT_START();
                       rooms.SetEditMode(1);
                       return true;
                   });
}

void AskToLeaveRoom()
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(kPopupLeaveRoom, kPopupLeaveRoom,
                   [](int32_t button)
                   {
                       if (button != 0) return true;
                       CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_EXIT_REQ();
                       // The menus go back to what fits the world the player is leaving for.
                       CMyRoomMgr::GetInstance().RefreshMyRoomMenu();
                       return true;
                   });
}

bool CanArrangeRoom()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    return me && !me->Furniture().IsUsePending();
}

void TellForbiddenWord()
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::u16string ok = GetUIString(kOkUIText);
    box->OpenMessageBox({GetUIString(kForbiddenWordTitle), GetUIString(kForbiddenWordText), -1, nullptr,
                         ok.empty() ? u"OK" : ok, u"", u""});
}
} // namespace

void InGamePanel_cl::_OnMyroomSettingBtnClick(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 2) return;
    const auto setting = static_cast<uint8_t>(call.Arg(0).GetUInt());
    std::u16string title = OS::Utf8ToUtf16(call.Arg(1).GetString());
    if (title.size() > kMaxRoomTitle) title.resize(kMaxRoomTitle);
    if (!title.empty())
    {
        std::u16string filtered = title;
        // A refused title leaves the setting panel open for another try.
        if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>(); chat && chat->FilterSlang(filtered))
        {
            TellForbiddenWord();
            return;
        }
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_SETUP(setting, title);
    }
    CMyRoomMgr::GetInstance().SetSettingVisible(false);
}

void InGamePanel_cl::_OnClickMyroomMenuRecommend(const VOnExternalInterfaceCall&)
{
    const CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (rooms.IsInRoom()) CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_RECOMMEND(rooms.GetOwnerId());
}

void InGamePanel_cl::_OnClickMyroomMenuFavorite(const VOnExternalInterfaceCall&)
{
    const CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (rooms.IsInRoom())
        CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_FAVORITE(rooms.GetOwnerId(), rooms.IsFavorite() ? 0 : 1);
}

// The arrange menu beside the piece being furnished: turn, move again, confirm, remove, turn back.
void InGamePanel_cl::_OnMyroomArrangeBtnClick(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    if (CBatchLayer* layer = CMyRoomMgr::GetInstance().GetPlacementLayer())
        layer->OnArrangeMenu(call.Arg(0).GetInt());
}

// The room menu's buttons: furnishing starts or ends (not while the local player's furniture use waits for its
// answer), the cube inventory opens with its close button (not while the room is furnished), and the player
// leaves the room.
void InGamePanel_cl::_OnMyroomMenuBtnClick(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    const auto button = call.Arg(0).GetInt();
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    auto* cubes = Find<CubeInventoryDialog_cl>();
    if (button == kMenuArrange && CanArrangeRoom())
    {
        if (rooms.IsEditMode())
            rooms.AskToEndEdit();
        else
            AskToStartEdit();
    }
    else if (button == kMenuCubeInventory && !rooms.IsEditMode() && cubes)
    {
        Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
        cubes->SetVisibleCloseBtn(true);
    }
    else if (button == kMenuLeave && rooms.IsInRoom())
        AskToLeaveRoom();
}

void InGamePanel_cl::SetMyroomArrangeVisible(bool visible) const
{
    InvokeRoot("SetMyroomArrangeVisible", VScaleformValueArg{visible});
}

void InGamePanel_cl::SetMyroomArrangePosition(float x, float y) const
{
    const StagePoint at = ScreenToStage(x, y);
    InvokeRoot("SetMyroomArrangePosition",
               VScaleformValueArg{VScaleformValue(static_cast<int32_t>(at.x)), VScaleformValue(static_cast<int32_t>(at.y))});
}

void InGamePanel_cl::ShowMyRoomHudUI(int32_t mode, bool flag) const
{
    InvokeRoot("ShowMyRoomHudUI", VScaleformValueArg{VScaleformValue(mode), VScaleformValue(flag)});
}

// Closing the dialogs leaves the cube inventory open: the room's HUD works with it.
void InGamePanel_cl::ShowMyRoomHud(int32_t mode, bool closeDialogs)
{
    ShowMyRoomHudUI(mode, !closeDialogs);
    if (!closeDialogs) return;
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
        if (type != CubeInventoryDialog_cl::kDialogType && IsDialogOpen(type)) Toggle(type, nullptr);
}
