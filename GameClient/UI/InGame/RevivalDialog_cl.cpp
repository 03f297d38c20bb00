#include "GameClient/UI/InGame/RevivalDialog_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/MazeFields.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <cmath>

namespace
{
constexpr uint16_t kBoxSecondText = 512;
constexpr uint16_t kCountdownText = 511;
constexpr uint16_t kCountdownTextInPlace = 515;
constexpr uint16_t kTitleText = 510;
constexpr uint16_t kBuffText = 513;
constexpr uint16_t kItemText = 514;
constexpr uint16_t kSecondItemText = 517;
constexpr uint16_t kPartyOfferText = 516;
constexpr uint16_t kNoMeansText = 518;
constexpr uint16_t kNotAllowedText = 519;
constexpr uint16_t kKillerLine = 669;
constexpr uint16_t kLeaveMazeLine = 672;
constexpr uint16_t kLeaveMazeQuestion = 29110;
constexpr int32_t kRevivalBuffEffect = 1;
// Maze kinds where the revival is asked for in place (mode 1).
constexpr uint8_t kArenaMazeKind = 5;
constexpr uint8_t kRaidMazeKind = 11;
// Revival request kinds.
constexpr uint8_t kReviveByBuff = 1;
constexpr uint8_t kReviveInPlace = 2;
constexpr uint8_t kReviveByAllowance = 3;
constexpr uint8_t kReviveByPayment = 4;
constexpr uint8_t kRuleNoRevival = 1;
constexpr uint8_t kRuleBattleOperation = 2;

const tb_Maze_Info* CurrentMazeRow()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || world.m_zoneKind != 1) return nullptr;
    return tables->GetMazeInfo(static_cast<uint16_t>(world.m_currentWorldId));
}

bool IsInPlaceMaze()
{
    const tb_Maze_Info* maze = CurrentMazeRow();
    return maze && (maze->kind == kArenaMazeKind || maze->kind == kRaidMazeKind);
}

bool IsTestClient()
{
    const CGeneral* general = CGeneral::GetInstance();
    return general && general->m_iTestClient != 0;
}

CQMSocket& Socket()
{
    return CPacketParser::GetInstance().GetSocket();
}
} // namespace

const MovieCallback<RevivalDialog_cl> RevivalDialog_cl::kCallbacks[1] = {
    {"onRevivalBtnClick", MovieCallback<RevivalDialog_cl>::kAnyArgs, &RevivalDialog_cl::_OnRevivalBtnClick},
};

void RevivalDialog_cl::RegisterCallbacks()
{
    AnnouncedMovieObject::RegisterCallbacks();
    RegisterMovieCallbacks(kCallbacks);
}

void RevivalDialog_cl::UnregisterCallbacks()
{
    UnregisterMovieCallbacks(kCallbacks);
    AnnouncedMovieObject::UnregisterCallbacks();
}

void RevivalDialog_cl::_OnRevivalBtnClick(const VOnExternalInterfaceCall& call)
{
    OnRevivalBtnClick(call.m_iArgCount > 0 ? call.Arg(0).GetInt() : 0);
}

std::u16string RevivalDialog_cl::CountdownText() const
{
    const auto seconds = static_cast<int32_t>(m_countdown);
    return FormatUIStringNumber(m_mode == 1 ? kCountdownTextInPlace : kCountdownText, seconds);
}

void RevivalDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    m_revivalState |= kStateOpenedOnce;
    m_mode = IsInPlaceMaze() ? 1 : 0;
    if (IsBoxShown()) return;
    m_revivalState |= kStateBoxShown;
    m_countdown = kCountdownSeconds;
    RefreshRevivalType();
    InvokeMovie(kRootClip, "OpenRevivalBox",
                VScaleformValueArg{VScaleformValue(m_countdown), VScaleformValue(GetUIString(kBoxSecondText)),
                                   VScaleformValue(CountdownText())});
    InGamePanel_cl* panel = GetInGamePanel();
    for (int32_t type = 0; panel && type < InGamePanel_cl::kDialogTypeCount; ++type)
    {
        QuillmarshDialogBase_cl* dialog = panel->GetDialogAs<QuillmarshDialogBase_cl>(type);
        const uint32_t flags = dialog ? dialog->GetDialogFlags() : 0;
        if (!dialog || dialog == this || !(flags & InGamePanel_cl::DIALOGFLAG_ALIVE_ONLY) || !dialog->IsOpen()) continue;
        // The flag would refuse the toggle while the player is dead.
        dialog->SetDialogFlags(flags & ~InGamePanel_cl::DIALOGFLAG_ALIVE_ONLY);
        dialog->DialogToggle(nullptr);
        dialog->SetDialogFlags(flags);
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CMover* killer = objects && me ? objects->GetMoverObject(me->GetHitID()) : nullptr;
    ChattingDialog_cl* chat = GetChattingDialog();
    if (chat && killer && !killer->GetName().empty())
    {
        const std::u16string name = OS::Utf8ToUtf16(killer->GetName());
        chat->AddSystemMessageArgs(kKillerLine, 1, &name);
    }
    CLogicCamera_cl::m_iMouseLook = 0;
    UIManager::GetInstance().ShowMouseCursor(true);
    CDebugLog::GetInstance()->ShowLog(1, "RevivalDialog>> open type(%d) mode(%d)", m_revivalType, m_mode);
}

void RevivalDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_revivalState &= ~kStateBoxShown;
    InvokeMovie(kRootClip, "RemoveRevivalBox", VScaleformValueArg());
    m_revivalType = kTypeNone;
    m_partyReviverId = 0;
    m_partyItemId = 0;
    GiveMouseBackToCamera();
}

void RevivalDialog_cl::GiveMouseBackToCamera()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsUIMode())
    {
        panel->ToggleUIMode(false);
        return;
    }
    CLogicCamera_cl::m_iMouseLook = 1;
    UIManager::GetInstance().ShowMouseCursor(false);
}

void RevivalDialog_cl::CloseRevival()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const uint32_t shown = kStateOpenedOnce | kStateBoxShown;
    if (panel && (m_revivalState & shown) == shown) panel->Toggle(kDialogType, nullptr);
    GiveMouseBackToCamera();
}

void RevivalDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    if (!IsBoxShown()) return;
    const float before = m_countdown;
    m_countdown -= timeDelta;
    if (m_countdown < 0.0f)
    {
        DoRevival(kTypeTimeOut);
        return;
    }
    if (std::floor(before) != std::floor(m_countdown))
        InvokeMovie(kRootClip, "SetRevivalTime",
                    VScaleformValueArg{VScaleformValue(m_countdown), VScaleformValue(CountdownText())});
    RefreshRevivalType();
}

void RevivalDialog_cl::OnRevivalBtnClick(int32_t button)
{
    if (button == 1)
        DoRevival(m_revivalType);
    else
        DoRevival(button == 2 ? kTypeSecondButton : kTypeTimeOut);
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsUIMode()) panel->ToggleUIMode(false);
}

void RevivalDialog_cl::RequestRevival(uint8_t kind)
{
    if (!IsTestClient())
    {
        Socket().send_eSUB_CMD_CHARACTER_REVIVAL(kind);
        return;
    }
    CDebugLog::GetInstance()->ShowLog(1, "RevivalDialog>> revived here (kind %d)", kind);
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->Revive();
}

void RevivalDialog_cl::DoRevival(int32_t type)
{
    CDebugLog::GetInstance()->ShowLog(1, "RevivalDialog>> DoRevival(%d) mode(%d)", type, m_mode);
    switch (type)
    {
    case kTypeBuff:
        RequestRevival(kReviveByBuff);
        return;
    case kTypeItem:
    case kTypeSecondItem:
        // The revival items are looked for in the inventory, which does not list them yet.
        RefreshRevivalType();
        return;
    case kTypePartyOffer:
        if (IsTestClient())
            RequestRevival(kReviveInPlace);
        else
            Socket().send_eSUB_CMD_CHARACTER_REVIVAL_73();
        return;
    case kTypePaid:
        RequestRevival(kReviveByPayment);
        return;
    case kTypeBattleOperation:
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kLeaveMazeQuestion, kLeaveMazeQuestion, [](int32_t answer) {
                // The dialog is looked up again: the panel may have let it go while the question was up.
                InGamePanel_cl* panel = GetInGamePanel();
                auto* revival = panel ? panel->GetDialogAs<RevivalDialog_cl>(kDialogType) : nullptr;
                if (answer == 0 && revival) revival->ExitMaze();
                return true;
            });
        return;
    case kTypeAllowance:
        RequestRevival(kReviveByAllowance);
        return;
    default:
        if (m_mode == 1)
            RequestRevival(kReviveInPlace);
        else
            ExitMaze();
        return;
    }
}

void RevivalDialog_cl::ExitMaze()
{
    // The escape district's name comes with the maze escape boxes; the line is posted without it.
    if (ChattingDialog_cl* chat = GetChattingDialog()) chat->AddSystemMessageArgs(kLeaveMazeLine, 0, nullptr);
    CloseRevival();
    if (IsTestClient())
    {
        // No server sends the player out of the test world: it gets up where it fell.
        RequestRevival(kReviveInPlace);
        return;
    }
    Socket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 1);
}

void RevivalDialog_cl::RefreshRevivalType()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || !GetInGamePanel() || m_revivalType == kTypePartyOffer) return;
    int32_t type = m_revivalType;
    if (const tb_Maze_Info* maze = CurrentMazeRow())
    {
        const uint8_t rule = MazeFields::RevivalRule(*maze);
        if (rule == kRuleNoRevival)
            type = kTypeNotAllowed;
        else if (rule == kRuleBattleOperation)
            type = kTypeBattleOperation;
        else if (me->FindBuffByEffectType(kRevivalBuffEffect) != -1)
            type = kTypeBuff;
        else
            type = kTypeNone;
    }
    if (type == m_revivalType && type != kTypeNone) return;
    m_revivalType = type;
    SetRevivalDlgInfo(type);
}

void RevivalDialog_cl::SetRevivalDlgInfo(int32_t type)
{
    if (!GetInGamePanel()) return;
    std::u16string title = GetUIString(kTitleText);
    std::u16string description;
    bool enabled = true;
    switch (type)
    {
    case kTypeBuff:
        description = GetUIString(kBuffText);
        break;
    case kTypeItem:
        description = GetUIString(kItemText);
        break;
    case kTypeSecondItem:
        description = GetUIString(kSecondItemText);
        break;
    case kTypePartyOffer:
        description = FormatUIStringText(kPartyOfferText, u"");
        break;
    case kTypeNotAllowed:
        enabled = false;
        description = GetUIString(kNotAllowedText);
        break;
    case kTypeNone:
    case kTypeBattleOperation:
        enabled = false;
        description = GetUIString(kNoMeansText);
        break;
    default:
        return;
    }
    InvokeMovie(kRootClip, "SetReviveItem",
                VScaleformValueArg{VScaleformValue(u""), VScaleformValue(0), VScaleformValue(title),
                                   VScaleformValue(description), VScaleformValue(enabled)});
}

void RevivalDialog_cl::RecvRevivalParty(int32_t reviverId, int32_t itemId)
{
    m_partyReviverId = reviverId;
    m_partyItemId = itemId;
    m_revivalType = kTypePartyOffer;
    m_countdown = kPartyOfferSeconds;
    VScaleformValue clip = GetMovieValue(kRootClip);
    if (!clip.IsObject()) return;
    if (!clip.SetMember("maxTime", VScaleformValue(kPartyOfferSeconds)))
        CDebugLog::GetInstance()->ShowLog(2, "RecvRevivalParty invalid maxTime member");
    SetRevivalDlgInfo(kTypePartyOffer);
}

void RevivalDialog_cl::SetRevivalText(const std::u16string& text) const
{
    InvokeMovie(kRootClip, "SetRevivalText", VScaleformValueArg{VScaleformValue(text)});
}
