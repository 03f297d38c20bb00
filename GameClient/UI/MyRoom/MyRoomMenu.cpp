// The game container's my-room buttons and what each asks of the server and of the room's manager.
#include "GameClient/UI/MyRoom/MyRoomMenu.h"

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
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Counted in UTF-16 units after the conversion from UTF-8, so a title of 130 units is cut to 127.
constexpr size_t kMaxRoomTitle = 127;
constexpr uint16_t kForbiddenWordTitle = 49600;
constexpr uint16_t kForbiddenWordText = 49620;
constexpr uint16_t kPopupLeaveRoom = 49008;
constexpr uint16_t kPopupStartEdit = 22012;
// Compared with the first argument of the movie's menu call in OnMenuButtonClick, so they must
// match the numbers the movie sends.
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
                       // Button 0 is the confirmation; with any other answer nothing is sent and
                       // the edit mode stays as it was.
                       if (button != 0) return true;
                       CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
                       if (rooms.GetPlacementLayer()) CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_EDIT_START();
                       rooms.SetEditMode(1);
                       return true;
                   });
}

// Only opens the question. The exit request leaves from the callback, once the player has answered
// with button 0.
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

// False while a furniture use is still pending, and also when there is no object manager or no
// local player yet. It guards both starting and ending the furnishing, as OnMenuButtonClick asks
// it before choosing between them.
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
    // An empty text from the table falls back to a fixed label, so the box's button is never
    // blank.
    const std::u16string ok = GetUIString(kOkUIText);
    box->OpenMessageBox({GetUIString(kForbiddenWordTitle), GetUIString(kForbiddenWordText), -1, nullptr,
                         ok.empty() ? u"OK" : ok, u"", u""});
}
} // namespace

// Takes exactly two arguments, the setting and the title in UTF-8; a call with another count is
// ignored and leaves the panel open.
void MyRoomMenu::OnSettingButtonClick(InGamePanel_cl&, const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 2) return;
    const auto setting = static_cast<uint8_t>(call.Arg(0).GetUInt());
    std::u16string title = OS::Utf8ToUtf16(call.Arg(1).GetString());
    // Cut before the word filter runs, so the filter judges exactly the text that would be sent.
    if (title.size() > kMaxRoomTitle) title.resize(kMaxRoomTitle);
    // The setting travels only together with a title: an empty one sends no request, yet the panel
    // still closes below.
    if (!title.empty())
    {
        // The filter works on a copy, so whatever it does to its argument, the title sent is the
        // one the player typed.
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

void MyRoomMenu::OnRecommendClick(InGamePanel_cl&, const VOnExternalInterfaceCall&)
{
    const CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (rooms.IsInRoom()) CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_RECOMMEND(rooms.GetOwnerId());
}

// Sends the opposite of the current state: 0 for a room that is already a favorite, 1 otherwise.
// The manager's own flag isn't changed here.
void MyRoomMenu::OnFavoriteClick(InGamePanel_cl&, const VOnExternalInterfaceCall&)
{
    const CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (rooms.IsInRoom())
        CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_FAVORITE(rooms.GetOwnerId(), rooms.IsFavorite() ? 0 : 1);
}

// The button number goes unchanged to the placement layer, which decides what it means; without a
// layer the click does nothing.
void MyRoomMenu::OnArrangeButtonClick(InGamePanel_cl&, const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    if (CBatchLayer* layer = CMyRoomMgr::GetInstance().GetPlacementLayer())
        layer->OnArrangeMenu(call.Arg(0).GetInt());
}

// Each branch tests the button together with its own condition. When the condition fails, the
// later branches can't match either, as they compare with other numbers: button 1 during a pending
// furniture use does nothing.
void MyRoomMenu::OnMenuButtonClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    const auto button = call.Arg(0).GetInt();
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    auto* cubes = panel.Find<CubeInventoryDialog_cl>();
    if (button == kMenuArrange && CanArrangeRoom())
    {
        // The same button starts and ends the furnishing, and the manager's edit mode decides
        // which question is asked.
        if (rooms.IsEditMode())
            rooms.AskToEndEdit();
        else
            AskToStartEdit();
    }
    else if (button == kMenuCubeInventory && !rooms.IsEditMode() && cubes)
    {
        panel.Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
        // Runs after the toggle whichever way it went, so the close button is switched on even
        // when the click has just closed the inventory.
        cubes->SetVisibleCloseBtn(true);
    }
    else if (button == kMenuLeave && rooms.IsInRoom())
        AskToLeaveRoom();
}

// The movie passes the state it wants, not a click to flip, so a repeated call changes nothing. A
// call without arguments counts as false and closes the inventory if it is open.
void MyRoomMenu::OnInventoryButtonClick(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call)
{
    const QuillmarshDialogBase_cl* cubes = panel.DialogOfType(CubeInventoryDialog_cl::kDialogType);
    const bool wanted = call.m_iArgCount > 0 && call.Arg(0).GetBool();
    // Toggle is the panel's way both to open and to close, so it is called only when the states
    // differ: open and wanted true does nothing, open and wanted false closes.
    if (cubes && cubes->IsOpen() != wanted) panel.Toggle(CubeInventoryDialog_cl::kDialogType, nullptr);
}
