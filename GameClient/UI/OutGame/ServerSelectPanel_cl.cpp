/*
 * Shows the server list, sends the player's choice to the server and keeps the waiting-queue box
 * up to date. Activation fills the movie with texts and servers; a click leads to a check of the
 * entry, then to the saved choice and one connect request. While an answer is pending a flag holds
 * back further requests. Queue numbers open or refresh a box whose text the frame update animates
 * with dots; cancelling it, or activating the panel again, allows a new request.
 */
#include "GameClient/UI/OutGame/ServerSelectPanel_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/OutGame/OutGameEnvironment.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <iterator>
#include <string>

namespace
{
// The order is part of the contract with the movie: each text is passed to SetText at its position
// here.
constexpr uint16_t kServerSelectTexts[] = {5300, 5301, 5302, 5303, 5304, 5100, 5101, 5102, 49791};
constexpr uint16_t kResponseText = 18753;
constexpr uint16_t kClosedServerPopup = 18754;
constexpr uint16_t kMissingServerPopup = 10000;
constexpr uint16_t kQueueTitle = 18757;
constexpr uint16_t kQueueText = 18758;
constexpr uint16_t kQueueCancelText = 2;
constexpr uint16_t kMobileAuthText = 49791;
constexpr uint32_t kNoSavedServer = 65535;
// Stands above the highest load in the table, 100, so a closed server taken as the default gives
// way to the next entry in the list.
constexpr int32_t kClosedDefaultLoad = 200;

// What the list shows for a server state. The colour is an opening font tag, which StatusText
// closes.
struct ServerState
{
    int32_t load;
    uint16_t textId; // 0: no status text
    const char16_t* colour;
};

// Indexed by the state number, so the rows must stay in that order: state 2 gives load 50, text
// 5323 and green.
constexpr ServerState kServerStates[] = {
    {0, 5320, u"<font color='#FF0000'>"},   {25, 5324, u"<font color='#FFFFFF'>"},
    {50, 5323, u"<font color='#00FF00'>"},  {75, 5322, u"<font color='#FF8000'>"},
    {100, 5321, u"<font color='#FF0000'>"},
};

// A state outside the table gives load 0 and no text, so a number from the network never indexes
// past the end.
ServerState StateOf(int32_t state)
{
    if (state < 0 || state >= static_cast<int32_t>(std::size(kServerStates))) return {0, 0, u""};
    return kServerStates[state];
}

std::u16string StatusText(const ServerState& state)
{
    if (state.textId == 0) return {};
    const std::u16string text = GetUIString(state.textId);
    // A missing text gives an empty string, not a pair of tags around nothing.
    return text.empty() ? std::u16string() : state.colour + text + u"</font>";
}

std::u16string WideName(const std::string& name)
{
    // Names hold at most 20 bytes, so 32 units leave room for the whole name and its terminator.
    char16_t wide[32] = {};
    MultiByteToWide(wide, name.c_str());
    return wide;
}

} // namespace

// Copies the reply's record into an entry that owns its strings, so the entry can outlive the
// packet. The id and the group are narrowed to 16 bits; the group becomes the port.
ServerListEntry ServerListEntry::From(const STServerInfo& server)
{
    ServerListEntry entry;
    entry.serverNumber = static_cast<uint16_t>(server.serverId);
    entry.port = static_cast<uint16_t>(server.serverGroup);
    entry.name = server.name;
    entry.address = server.serverText;
    entry.state = server.state;
    entry.value = server.value;
    entry.flag = server.flag;
    return entry;
}

// The names the movie calls, with their handlers. The click rows accept any number of arguments,
// so a handler that reads one must check the count itself.
const MovieCallbackRows<ServerSelectPanel_cl> ServerSelectPanel_cl::kCallbacks = {
    MovieCallback<ServerSelectPanel_cl>::Load("onLoadServerSelectScene"),
    MovieCallback<ServerSelectPanel_cl>::Load("onLoadUISound", "UISound"),
    MovieCallback<ServerSelectPanel_cl>::Ignored("onClickIntroBtn"),
    {"onClickCreditsBtn", MovieCallback<ServerSelectPanel_cl>::kAnyArgs, &ServerSelectPanel_cl::OnClickCreditsBtn},
    {"onClickExitBtn", MovieCallback<ServerSelectPanel_cl>::kAnyArgs, &ServerSelectPanel_cl::OnClickExitBtn},
    {"onClickServerSelectBtn", MovieCallback<ServerSelectPanel_cl>::kAnyArgs,
     &ServerSelectPanel_cl::OnClickServerSelectBtn},
    {"UISoundCall", MovieCallback<ServerSelectPanel_cl>::kAnyArgs, &ServerSelectPanel_cl::OnUISoundCall},
    MovieCallback<ServerSelectPanel_cl>::Ignored("ServerSelectScenePadPosition"),
    {"onClickMobileAuthBtn", MovieCallback<ServerSelectPanel_cl>::kAnyArgs,
     &ServerSelectPanel_cl::OnClickMobileAuthBtn},
};

ServerSelectPanel_cl::ServerSelectPanel_cl(const std::string& movieFileName) : UIObjectOf(movieFileName)
{
    SetPanelType(kPanelType);
}

void ServerSelectPanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetRootClipName("ServerSelectPanel");
    ClearServerList();
}

void ServerSelectPanel_cl::Deinitialize()
{
    QuillmarshPanelBase_cl::Deinitialize();
    ClearServerList();
}

// Brings the panel to a fresh state at each opening: both request flags are cleared, so that a
// request left unanswered earlier does not block a new one, and a leftover queue box is closed
// along with its state.
void ServerSelectPanel_cl::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    GetOutGameEnvironment().appEngineFlag = true;
    m_connectRequested = false;
    m_mobileAuthRequested = false;
    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kServerSelectTexts)));
    for (uint32_t i = 0; i < std::size(kServerSelectTexts); ++i)
        texts.Set(i, VScaleformValue(GetUIString(kServerSelectTexts[i])));
    InvokeRoot("SetText", texts);
    UpdateMobileAuthButton();
    RefreshServerList();
    CloseQueueBox();
}

void ServerSelectPanel_cl::OnDeactivate()
{
    QuillmarshPanelBase_cl::OnDeactivate();
    ClearServerList();
    CloseQueueBox();
}

// Rebuilds the movie's list from the held entries, then selects a server. The list is cleared
// first, or a second refresh would add the rows again.
void ServerSelectPanel_cl::RefreshServerList()
{
    InvokeRoot("SeverListClear");
    int32_t defaultNumber = 0;
    int32_t defaultLoad = 0;
    bool someFlagged = false;
    for (const ServerListEntry& entry : m_servers)
    {
        const ServerState state = StateOf(entry.state);
        // Number 0 means that no default has been chosen yet, so the first entry is taken whatever
        // its load.
        if (defaultNumber == 0 || defaultLoad > state.load)
        {
            defaultNumber = entry.serverNumber;
            defaultLoad = entry.state == 0 ? kClosedDefaultLoad : state.load;
        }
        if (entry.flag != 0) someFlagged = true;
        InvokeRoot("AddSeverList", VScaleformValueArg{WideName(entry.name), state.load, StatusText(state),
                                                      int32_t{entry.flag}, int32_t{entry.serverNumber}});
    }
    const uint32_t saved = CGeneral::GetInstance()->m_uiSelectServer;
    // The saved server is preferred only when at least one entry has its flag set: with 3 saved
    // and no flags, the default is selected instead.
    const bool useSaved = saved != kNoSavedServer && someFlagged;
    InvokeRoot("SelectServer", VScaleformValueArg{useSaved ? static_cast<int32_t>(saved) : defaultNumber});
    InvokeRoot("SetServerResponseMessage", VScaleformValueArg{GetUIString(kResponseText)});
}

void ServerSelectPanel_cl::UpdateMobileAuthButton()
{
    // Mobile authentication is not offered by this client.
    InvokeRoot("SetVisibleMobileAuthBtn", VScaleformValueArg{false});
}

// Null when no entry has the number. The pointer leads into the held list, so it must not be kept
// across a change of that list.
const ServerListEntry* ServerSelectPanel_cl::FindServerEntry(int32_t serverNumber) const
{
    for (const ServerListEntry& entry : m_servers)
    {
        if (entry.serverNumber == serverNumber) return &entry;
    }
    return nullptr;
}

void ServerSelectPanel_cl::SetServerSelectButtonEnabled(bool enabled)
{
    InvokeRoot("SetServerSelectButtonEnabled", VScaleformValueArg{enabled});
}

// Ends the pending mobile request, hides the button and passes the number to the movie as decimal
// text. Clearing the flag lets a later click send a new request.
void ServerSelectPanel_cl::OpenMobileAuthBox(int64_t number)
{
    m_mobileAuthRequested = false;
    InvokeRoot("SetVisibleMobileAuthBtn", VScaleformValueArg{false});
    InvokeRoot("OpenMobileAuthBox",
               VScaleformValueArg{GetUIString(kMobileAuthText), OS::Format("%lld", static_cast<long long>(number)),
                                  GetUIString(1)});
}

void ServerSelectPanel_cl::OnClickServerSelectBtn(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 1) return;
    const CGeneral* general = CGeneral::GetInstance();
    // Clicks do nothing in network mode 0 or in a test client, as there is no server to ask.
    if (general->m_iNetworkMode == 0 || general->m_iTestClient != 0) return;
    SelectServer(call.Arg(0).GetInt());
}

// Refuses an unknown or closed server with a pop-up; otherwise stores the choice and asks to
// connect.
void ServerSelectPanel_cl::SelectServer(int32_t serverNumber)
{
    const ServerListEntry* entry = FindServerEntry(serverNumber);
    if (!entry) return RefuseSelection(kMissingServerPopup);
    if (entry->state == 0) return RefuseSelection(kClosedServerPopup);
    // A second click while the first request is pending sends nothing and leaves the saved choice
    // alone.
    if (m_connectRequested) return;
    if (CharacterSelectPanel_cl* select = FindPanel<CharacterSelectPanel_cl>()) select->SetCurrentServer(serverNumber);
    CGeneral* general = CGeneral::GetInstance();
    general->m_uiSelectServer = static_cast<uint32_t>(serverNumber);
    general->WriteGeneralIni();
    // Kept now because the later queue message brings only a number, while the queue text also
    // names the server.
    m_queue.serverName = WideName(entry->name);
    m_connectRequested = true;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_SERVER_CONNECT_REQ(static_cast<int16_t>(serverNumber));
}

// Shows why the choice was refused. The select button is enabled again when the player presses
// button 0; without a message box nothing happens.
void ServerSelectPanel_cl::RefuseSelection(uint16_t popupId)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(popupId, popupId,
                   [this](int32_t button)
                   {
                       if (button == 0) SetServerSelectButtonEnabled(true);
                       return true;
                   });
}

std::u16string ServerSelectPanel_cl::QueueText() const
{
    std::u16string text = FormatUIString(kQueueText, {m_queue.serverName, DecimalText(m_queue.number)});
    // The dots follow the formatted text, so a count of 2 adds ".."; a missing text stays empty
    // and gets no dots.
    if (!text.empty()) text.append(static_cast<size_t>(m_queue.dots), u'.');
    return text;
}

// Takes each place in the queue that is reported: the first opens the box, later ones only change
// its text, and a number below 1 means the wait is over and closes it.
void ServerSelectPanel_cl::ShowEntryWait(int32_t queueNumber)
{
    if (queueNumber < 1)
    {
        CloseQueueBox();
        return;
    }
    // Read before the state below changes, so that it tells whether the box was up when the call
    // came.
    const bool shown = IsQueueBoxShown();
    m_queue.boxId = kQueueBoxId;
    if (!shown) m_queue.dots = 0;
    m_queue.number = queueNumber;
    // Set only when the clock is not yet running, so frequent queue updates do not keep putting
    // off the next dot.
    if (m_queue.timeMark == 0.0f) m_queue.timeMark = FrameClock::GameTime();
    if (MessageBoxDialog_cl* box = GetMessageBox())
    {
        if (shown)
            box->UpdateMessageBox(kQueueBoxId, QueueText());
        else
        {
            MessageBoxRequest request;
            request.title = GetUIString(kQueueTitle);
            request.text = QueueText();
            request.boxId = kQueueBoxId;
            request.button1 = GetUIString(kQueueCancelText);
            request.callback = [this](int32_t button)
            {
                // Only button 0 cancels. The request flag and the button are released so that a
                // server can be chosen again, and the queue state is emptied before the server is
                // told.
                if (button != 0) return true;
                m_connectRequested = false;
                SetServerSelectButtonEnabled(true);
                m_queue = QueueState{};
                CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ENTER_WAIT_CANCEL();
                return true;
            };
            box->OpenMessageBox(std::move(request));
        }
    }
    // Done even without a message box, so no other server can be picked while waiting.
    SetServerSelectButtonEnabled(false);
}

void ServerSelectPanel_cl::CloseQueueBox()
{
    // Only the queue's own box goes: another box opened on top of it stays up.
    MessageBoxDialog_cl* box = GetMessageBox();
    if (box && IsQueueBoxShown()) box->CloseIfOpen(kQueueBoxId);
    // The state is reset even when no box was up, which also drops the kept server name and the
    // clock.
    m_queue = QueueState{};
}

// Runs the dots of the queue box. It does nothing while the box is down or before a full period
// has passed since the time mark.
void ServerSelectPanel_cl::OnPanelUpdate()
{
    if (!IsQueueBoxShown()) return;
    const float now = FrameClock::GameTime();
    const float elapsed = now - m_queue.timeMark;
    if (elapsed < kQueueDotPeriod) return;
    // The text goes out before the count moves on, so a new count appears one step later.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->UpdateMessageBox(kQueueBoxId, QueueText());
    m_queue.timeMark = now + (elapsed - kQueueDotPeriod);
    // The count runs 0, 1, 2, 3 and then starts again at 0.
    if (++m_queue.dots > 3) m_queue.dots = 0;
}

void ServerSelectPanel_cl::OnClickCreditsBtn(const VOnExternalInterfaceCall&)
{
    UIManager::GetInstance().ShowCredit(true);
}

void ServerSelectPanel_cl::OnClickExitBtn(const VOnExternalInterfaceCall&)
{
    OpenExitConfirmation("ServerSelectPanel_cl::onClickExitBtn() -> g_spApp->Quit()");
}

void ServerSelectPanel_cl::OnUISoundCall(const VOnExternalInterfaceCall& call)
{
    PlayUISoundCall(call);
}

void ServerSelectPanel_cl::OnClickMobileAuthBtn(const VOnExternalInterfaceCall&)
{
    // One request at a time: further clicks are ignored until OpenMobileAuthBox or the next
    // activation clears the flag.
    if (m_mobileAuthRequested) return;
    m_mobileAuthRequested = true;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOBILE_AUTH();
}
