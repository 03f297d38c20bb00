#include "GameClient/UI/OutGame/LoginPanel_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Senders/RequestRow.h"
#include "GameClient/System/AdapterMacText.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/OutGame/OutGameEnvironment.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/KeyState.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <cstring>
#include <iterator>

namespace
{
constexpr uint16_t kLoginPanelTexts[] = {5200, 5201, 5203, 5202, 5204, 5205, 5206, 5100, 5101, 5102, 5207};
constexpr size_t kAccountWideLength = 64;
} // namespace

const MovieCallbackRows<LoginPanel_cl> LoginPanel_cl::kCallbacks = {
    MovieCallback<LoginPanel_cl>::Load("onLoadLoginScene"),
    MovieCallback<LoginPanel_cl>::Load("onLoadUISound", "UISound"),
    {"enterlogin", 2, &LoginPanel_cl::OnEnterLogin},
    {"onCheckLoginSaveID", 1, &LoginPanel_cl::OnCheckLoginSaveID},
    MovieCallback<LoginPanel_cl>::Ignored("ErrorNullID"),
    MovieCallback<LoginPanel_cl>::Ignored("ErrorNullPASSWORD"),
    MovieCallback<LoginPanel_cl>::Ignored("onClickIntroBtn"),
    {"onClickCreditsBtn", MovieCallback<LoginPanel_cl>::kAnyArgs, &LoginPanel_cl::OnClickCreditsBtn},
    {"onClickExitBtn", MovieCallback<LoginPanel_cl>::kAnyArgs, &LoginPanel_cl::OnClickExitBtn},
    {"UISoundCall", MovieCallback<LoginPanel_cl>::kAnyArgs, &LoginPanel_cl::OnUISoundCall},
    MovieCallback<LoginPanel_cl>::Ignored("LoginScenePadPosition"),
};

LoginPanel_cl::LoginPanel_cl(const std::string& movieFileName) : UIObjectOf(movieFileName)
{
    SetPanelType(kPanelType);
}

LoginPanel_cl::~LoginPanel_cl()
{
    DropPendingLogin();
}

void LoginPanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    m_loginButtonReenableTime = 0.0f;
    SetRootClipName("LoginPanel");
}

void LoginPanel_cl::Deinitialize()
{
    DropPendingLogin();
    QuillmarshPanelBase_cl::Deinitialize();
}

void LoginPanel_cl::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    GetOutGameEnvironment().appEngineFlag = true;

    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kLoginPanelTexts)));
    for (uint32_t i = 0; i < std::size(kLoginPanelTexts); ++i)
        texts.Set(i, VScaleformValue(GetUIString(kLoginPanelTexts[i])));
    InvokeRoot("SetText", texts);

    const CGeneral* general = CGeneral::GetInstance();
    char16_t account[kAccountWideLength] = {};
    MultiByteToWide(account, general->m_szAccountID);
    InvokeRoot("SetID", VScaleformValueArg{std::u16string(account)});
    m_saveIdTicked = general->m_bySaveAuth != 0;
    InvokeRoot("SetSaveAuthCheck", VScaleformValueArg{m_saveIdTicked});

    if (InGamePanel_cl* inGame = FindPanel<InGamePanel_cl>()) inGame->SetVisible(false);
    m_capsLockOn = OS::IsKeyToggled(OS::kVkCapital);
    ShowCapsLockState();
}

void LoginPanel_cl::OnDeactivate()
{
    DropPendingLogin();
    QuillmarshPanelBase_cl::OnDeactivate();
}

void LoginPanel_cl::OnPanelUpdate()
{
    if (GetCurrentPanel() != this) return;
    const bool capsLock = OS::IsKeyToggled(OS::kVkCapital);
    if (capsLock != m_capsLockOn)
    {
        m_capsLockOn = capsLock;
        ShowCapsLockState();
    }
    if (m_loginPending && CPacketParser::ClientSocket().IsConnected()) SendPendingLogin();
    if (m_loginButtonReenableTime > 0.0f && FrameClock::GameTime() > m_loginButtonReenableTime)
    {
        DropPendingLogin();
        SetLoginButtonEnabled(true);
    }
}

void LoginPanel_cl::ShowCapsLockState()
{
    InvokeRoot("SetCapsLockState", VScaleformValueArg{m_capsLockOn});
}

void LoginPanel_cl::SetLoginButtonEnabled(bool enabled)
{
    m_loginButtonReenableTime = enabled ? 0.0f : FrameClock::GameTime() + kLoginButtonDelay;
    InvokeRoot("SetLoginButtonEnabled", VScaleformValueArg{enabled});
}

void LoginPanel_cl::ClickLogin()
{
    InvokeRoot("LoginClick");
}

void LoginPanel_cl::OnEnterLogin(const VOnExternalInterfaceCall& call)
{
    std::string password = call.Arg(1).GetString();
    EnterLogin(call.Arg(0).GetString().c_str(), password.c_str());
    WipeSecret(password.data(), password.size());
}

void LoginPanel_cl::EnterLogin(const char* account, const char* password)
{
    if (QuillmarshDialogBase_cl::GetModalDialog() == GetMessageBox() && GetMessageBox()) return;
    CGeneral* general = CGeneral::GetInstance();
    if (general->m_iNetworkMode == 0 || general->m_iTestClient != 0) return;
    const size_t accountLength = std::strlen(account);
    if (accountLength >= sizeof(general->m_szAccountID))
    {
        CDebugLog::GetInstance()->ShowLog(0, "LoginPanel_cl::EnterLogin>> Account name too long(%d)",
                                          static_cast<int32_t>(accountLength));
        return;
    }
    CQMSocket& socket = CPacketParser::ClientSocket();
    if (!socket.IsConnected()) socket.Connect(general->m_szServerIP, general->m_usServerPort);
    std::memcpy(general->m_szAccountID, account, accountLength + 1);
    general->WriteGeneralIni();
    SetLoginButtonEnabled(false);
    DropPendingLogin();
    m_pendingPassword = password;
    m_loginPending = true;
    if (socket.IsConnected()) SendPendingLogin();
}

void LoginPanel_cl::SendPendingLogin()
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    char localAddress[16] = {};
    socket.GetLocalAddress(localAddress);
    std::string macText;
    GetAdapterMacText(localAddress, macText);
    socket.send_eSUB_CMD_LOGIN_REQ(CGeneral::GetInstance()->m_szAccountID, m_pendingPassword.c_str(), macText.c_str());
    DropPendingLogin();
}

void LoginPanel_cl::DropPendingLogin()
{
    WipeSecret(m_pendingPassword.data(), m_pendingPassword.size());
    m_pendingPassword.clear();
    m_loginPending = false;
}

void LoginPanel_cl::OnCheckLoginSaveID(const VOnExternalInterfaceCall& call)
{
    m_saveIdTicked = call.Arg(0).GetBool();
    CGeneral::GetInstance()->m_bySaveAuth = m_saveIdTicked ? 1 : 0;
}

void LoginPanel_cl::OnClickCreditsBtn(const VOnExternalInterfaceCall&)
{
    UIManager::GetInstance().ShowCredit(true);
}

void LoginPanel_cl::OnClickExitBtn(const VOnExternalInterfaceCall&)
{
    OpenExitConfirmation("LoginPanel_cl::onClickExitBtn() -> g_spApp->Quit()");
}

void LoginPanel_cl::OnUISoundCall(const VOnExternalInterfaceCall& call)
{
    PlayUISoundCall(call);
}
