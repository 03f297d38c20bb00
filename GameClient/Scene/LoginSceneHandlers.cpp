// The login scene's handlers of the out-game conversation: login, server list and entry with its queue,
// the character list, selection and deletion, the password states, the name check, the stored options and
// content states, the entry into the game server and the own character's information.
#include "GameClient/Scene/KickOutText.h"
#include "GameClient/Scene/LoginScene.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/ServerUIText.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/OutGame/ServerSelectPanel_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <array>
#include <string>

namespace
{
// Slot numbers in the character list run from 1 to this count.
constexpr int32_t kCharacterSlots = 5;
// Stands in when the own character's record carries a district number below 1.
constexpr int32_t kDefaultDistrict = 10001;
constexpr uint16_t kDeleteWaitPopup = 10002;

// Opens a one-button text box on the shared message box. When there is no message box it returns
// without running the callback, so nothing that has to happen may depend on the callback alone.
void OpenErrorBox(const char16_t* title, const std::u16string& text, int32_t boxId, uint8_t lock,
                  MessageBoxCallback callback, const std::u16string& caption)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    MessageBoxRequest request;
    request.title = title;
    request.text = text;
    request.boxId = boxId;
    request.button1 = caption;
    request.lock = lock;
    request.callback = std::move(callback);
    box->OpenMessageBox(std::move(request));
}

// The box of a refused login: a pop-up by code, else the server's text.
struct LoginRefusal
{
    int32_t result;
    // A non-zero code is shown as a numbered pop-up.
    uint16_t code; // 0: the server's text
    // When true, a message sent by the server takes precedence and the code serves only when that
    // message is empty.
    bool codeOnlyWithoutText;
    // Decides what button 0 does: true drops the connection, false enables the login button again
    // for another try.
    bool quitsAfterBox;
};

// A non-zero result missing from this table keeps the defaults set in the login handler: no pop-up
// code, so only the server's text can be shown, and a disconnect after the box. Result 1 is the
// single row that lets the player try again.
constexpr LoginRefusal kLoginRefusals[] = {
    {1, 50105, false, false}, {2, 51007, false, true}, {3, 50108, true, true},
    {4, 50109, true, true},   {5, 50110, true, true},  {50016, 50016, false, true},
};

// The prologue and battle-zone entries: the result's text in a box, or the world keys and the connection.
void EnterGameServer(const STServerEnterInfo& server, int32_t result, int32_t purpose)
{
    // Any non-zero result ends the entry here. A result with no text of its own ends it without a
    // box.
    if (result != 0)
    {
        const std::u16string text = GetUIStringOfValue(result);
        if (!text.empty())
            OpenErrorBox(
                u"ERROR", text, -1, 0, [](int32_t) { return true; }, OkCaption());
        return;
    }
    // The game server comes from the message: only a configured one is connected to.
    if (!ServerPeerCheck::GetInstance().Accepts(server.serverAddress, server.serverPort, "EnterGameServer")) return;
    // The keys are put on the socket before the connection is started, so they are already in
    // place for whatever the new connection sends.
    CPacketParser::ClientSocket().SetWorldKeys(server.enterValues[3], WorldKeyWorldId(server.worldKey),
                                               server.worldKey);
    CPacketParser::ClientSocket().ConnectGame(server.serverAddress.c_str(), server.serverPort, 0, purpose, false);
}

// Stricter than ReadRecord alone: the packet must also be free of errors once the record has been
// taken out. Handlers that act on addresses, results or passwords use this form.
template <class Record> bool ReadWhole(XPacket& packet, Record& record)
{
    return ReadRecord(packet, record) && !packet.HasError();
}
} // namespace

// Takes the texts out of the packet and drops them; nothing is shown while this scene is the
// current one.
void LoginScene::IgnoreSystemTexts(XPacket& packet)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    STSystemTextInfo texts;
    ReadRecord(packet, texts);
}

// Handles the login answer. Two fields are easy to mix up: value1 is the outcome, with 0 for
// success, while result carries the account key. Success stores the account and asks for the
// server list; a refusal is looked up in the table and ends in a box.
void LoginScene::receive_eSUB_CMD_LOGIN_RESULT(XPacket& packet)
{
    STLoginResultInfo login;
    const bool read = ReadWhole(packet, login);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_LOGIN_RESULT");
    if (!read) return;
    const int32_t result = login.value1;
    uint16_t code = 0;
    // Starting value for results without a table row: every refusal disconnects unless its row
    // says otherwise.
    bool quitsAfterBox = result != 0;
    for (const LoginRefusal& refusal : kLoginRefusals)
    {
        if (refusal.result != result) continue;
        // Result 3 with a server message gives code 0, so the message is shown; with an empty
        // message it gives pop-up 50108. Result 1 gives 50105 whether or not a message came.
        code = refusal.codeOnlyWithoutText && !login.message.empty() ? 0 : refusal.code;
        quitsAfterBox = refusal.quitsAfterBox;
    }
    if (result == 0)
    {
        // The account key is stored first because the option file is read with this same CGeneral
        // object as its argument.
        CGeneral::GetInstance()->m_iAccountKey = login.result;
        COptionManager::GetInstance().ReadUserOptionFile(*CGeneral::GetInstance());
        CQMSocket& socket = CPacketParser::ClientSocket();
        socket.SetLoginFlag(login.loginFlag);
        socket.SetAccountKey(login.result);
        socket.SetLoginId(login.loginKey);
        // Sent last, after the login flag, account key and login id are on the socket.
        socket.send_eSUB_CMD_SERVER_LIST_REQ();
    }
    // A plain success stops here. A success that carries a message goes on and shows it, and its
    // button then enables the login button instead of disconnecting.
    if (code == 0 && login.message.empty()) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    // The flag is captured by value because the box is answered after this handler has returned.
    // The panel is looked up at that moment too, so a panel that is gone by then is simply
    // skipped.
    const MessageBoxCallback answer = [quitsAfterBox](int32_t button)
    {
        if (button != 0) return true;
        if (quitsAfterBox)
            CPacketParser::ClientSocket().Disconnect();
        else if (auto* panel = FindPanel<LoginPanel_cl>())
            panel->SetLoginButtonEnabled(true);
        return true;
    };
    if (code != 0)
        box->OpenPopup(code, code, answer);
    else
        OpenErrorBox(u"Error", login.message, -1, 0, answer, OkCaption(u""));
}

// Rebuilds the server list on the panel. If the server list is already the current step, the panel
// is refreshed in place; otherwise the scene switches to it without the scene-change effect.
// Without the panel, the list is dropped and the step stays as it is.
void LoginScene::receive_eSUB_CMD_SERVER_LIST(XPacket& packet)
{
    STServerListInfo list;
    const bool read = ReadWhole(packet, list);
    if (read)
    {
        if (ServerSelectPanel_cl* panel = FindPanel<ServerSelectPanel_cl>())
        {
            // The old entries go first, so a repeated list replaces them instead of adding to
            // them.
            panel->ClearServerList();
            for (const STServerInfo& server : list.servers)
                panel->AddServerEntry(ServerListEntry::From(server));
            if (m_currentStep == VPanelStep_ServerSelect)
            {
                panel->RefreshServerList();
                panel->UpdateMobileAuthButton();
            }
            else
                SetLoginPanel(VPanelStep_ServerSelect, false);
        }
    }
    // Written even when the read failed, in which case the count is just what the record held at
    // that point.
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_SERVER_LIST : ServerCount[%d]",
                                      static_cast<int32_t>(list.servers.size()));
}

void LoginScene::receive_eSUB_CMD_ENTER_SERVER(XPacket& packet)
{
    // Neither field is used: the entry goes to the server chosen on the panel.
    STEnterServerInfo entered;
    // The outcome of the read is ignored on purpose, since nothing below depends on the record.
    ReadRecord(packet, entered);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ENTER_SERVER");
    const ServerSelectPanel_cl* panel = FindPanel<ServerSelectPanel_cl>();
    // The choice is kept in CGeneral as a server number and looked up again here, so a list
    // rebuilt in the meantime still gives the right address. A number no longer listed means no
    // connection.
    const ServerListEntry* entry =
        panel ? panel->FindServerEntry(static_cast<int32_t>(CGeneral::GetInstance()->m_uiSelectServer)) : nullptr;
    if (!entry) return;
    CPacketParser::ClientSocket().ConnectGame(entry->address.c_str(), entry->port, 0, CQMSocket::kPurposeEnterServer,
                                              false);
}

// Answer to the entry into the chosen server. A refusal gives the panel's button back so the
// player can choose again; success goes on to the character list.
void LoginScene::receive_eSUB_CMD_ENTER_SERVER_RES(XPacket& packet)
{
    STEnterServerResult entry;
    const bool read = ReadRecord(packet, entry);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ENTER_SERVER_RES Result = %d", entry.result);
    if (!read) return;
    ServerSelectPanel_cl* panel = FindPanel<ServerSelectPanel_cl>();
    if (entry.result != 0)
    {
        if (!panel) return;
        panel->SetConnectRequested(false);
        panel->SetServerSelectButtonEnabled(true);
        return;
    }
    if (panel) panel->ShowEntryWait(0);
    // The key from this reply replaces the one stored at login, and must be on the socket before
    // the character list is requested.
    CPacketParser::ClientSocket().SetAccountKey(entry.loginKey);
    CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_LIST_REQ();
}

void LoginScene::receive_eSUB_CMD_MOBILE_AUTH(XPacket& packet)
{
    STMobileAuthInfo auth;
    const bool read = ReadRecord(packet, auth);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_MOBILE_AUTH");
    if (!read) return;
    if (ServerSelectPanel_cl* panel = FindPanel<ServerSelectPanel_cl>()) panel->OpenMobileAuthBox(auth.number);
}

// Passes the queue position to the same panel method that the entry result calls with 0 once the
// entry has succeeded.
void LoginScene::receive_eSUB_CMD_ENTER_WAIT_CHECK(XPacket& packet)
{
    STEnterWaitInfo wait;
    const bool read = ReadRecord(packet, wait);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ENTER_WAIT_CHECK");
    if (!read) return;
    if (ServerSelectPanel_cl* panel = FindPanel<ServerSelectPanel_cl>()) panel->ShowEntryWait(wait.queueNumber);
}

// One message carries two sets of options: a text for the option manager and a row of values for
// the server option manager. Neither is applied unless the record could be read.
void LoginScene::receive_eSUB_CMD_OPTION_LOAD(XPacket& packet)
{
    STOptionLoadInfo loaded;
    const bool read = ReadRecord(packet, loaded);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_OPTION_LOAD %s", loaded.options.Words().c_str());
    if (!read) return;
    COptionManager::GetInstance().ApplyServerOptionString(reinterpret_cast<const char*>(loaded.optionText.data()));
    CServerOptionManager::GetInstance().ApplyServerOptions(loaded.options.values);
}

// Tells the player how long a deletion still has to wait. Zero or negative seconds open no pop-up.
// The time is split into whole hours and minutes with the rest dropped: 5400 seconds become 1 and
// 30, and 3659 become 1 and 0.
void LoginScene::receive_eSUB_CMD_DELETE_CHARACTER_RES(XPacket& packet)
{
    STCharacterDeleteWaitInfo wait;
    const bool read = ReadRecord(packet, wait);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_DELETE_CHARACTER_RES");
    const int32_t seconds = wait.seconds;
    if (!read || seconds < 1) return;
    const int32_t hours = seconds / 3600;
    int32_t minutes = (seconds % 3600) / 60;
    // A wait under one minute, such as 59 seconds, would otherwise read as 0 hours and 0 minutes.
    if (hours == 0 && minutes == 0) minutes = 1;
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(
            kDeleteWaitPopup, kDeleteWaitPopup, [](int32_t) { return true; },
            OS::Utf8ToUtf16(std::to_string(hours)).c_str(), OS::Utf8ToUtf16(std::to_string(minutes)).c_str());
}

void LoginScene::receive_eSUB_CMD_CHARACTER_KICK_OUT(XPacket& packet)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    STKickOutInfo kick;
    if (!ReadWhole(packet, kick)) return;
    // Without a message box the player could not confirm anything, so the game quits at once.
    if (!GetMessageBox())
    {
        QuitOutGame("LoginScene::receive_eSUB_CMD_CHARACTER_KICK_OUT(MessageBoxDialog_cl==NULL) -> g_spApp->Quit()");
        return;
    }
    // The game quits only when button 0 is pressed, which leaves time to read the reason.
    OpenErrorBox(
        u"Error", KickOutText(kick.reason, kick.message), 1, 1,
        [](int32_t button)
        {
            if (button == 0) QuitOutGame("LoginScene::receive_eSUB_CMD_CHARACTER_KICK_OUT -> g_spApp->Quit()");
            return true;
        },
        OkCaption());
}

// Fills the select panel from the server's list and makes the character list the current step. The
// order is: clear, fill the slots, select, switch the panel if needed, then set the password
// states and list time. The scene switch happens even when the select panel is not found.
void LoginScene::receive_eSUB_CMD_CHARACTER_LIST_RES(XPacket& packet)
{
    STCharacterListResult reply;
    const bool read = ReadRecord(packet, reply);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_LIST_RES");
    if (!read) return;
    const STCharacterListInfo& list = reply.list;

    // Cleared before filling, so slots the new list does not mention stay empty.
    CharacterSelectPanel_cl* select = FindPanel<CharacterSelectPanel_cl>();
    if (select) select->ClearCharacterInfos();
    std::string names;
    for (const STCharInfo& character : list.characters)
    {
        // The slot number counts from 1; a slot outside the five is refused, never used as an index.
        const int32_t slot = character.lastFlag;
        // Slot 1 goes to index 0 and slot 5 to index 4. A slot of 0 would give index -1 and 6
        // would give 5, so both are logged and skipped while the rest of the list is still taken.
        if (slot < 1 || slot > kCharacterSlots)
        {
            CDebugLog::GetInstance()->ShowLog(0, "receive_eSUB_CMD_CHARACTER_LIST_RES>> Wrong slot(%d)", slot);
            continue;
        }
        if (select) select->SetCharacterInfo(slot - 1, character);
        // Only the first accepted slot adds the heading; with no accepted slot the text stays
        // empty and no list line is logged.
        names += names.empty() ? "Characters : " : "";
        names += character.IsEmpty() ? std::string("None") : WideToStdString(character.base.name.c_str());
        names += OS::Format("[%d(%lu)] ", slot, static_cast<unsigned long>(character.charId));
    }
    if (!names.empty())
        CDebugLog::GetInstance()->ShowLog(1, "CHARACTER_LIST_INFO : %s / Count[%d] / SelectUCID[%lu]", names.c_str(),
                                          static_cast<int32_t>(list.characters.size()),
                                          static_cast<unsigned long>(list.selectedCharId));
    // Comes after the loop, because the character to select has to be in its slot first.
    if (select) select->SelectCharacterById(list.selectedCharId);

    // Taken before the switch below, which is meant to change the step; the end of the handler
    // still needs to know which case it was.
    const bool refresh = m_currentStep == VPanelStep_CharacterSelect;
    if (!refresh)
    {
        CharacterCustormizingPanel_cl* customizing = FindPanel<CharacterCustormizingPanel_cl>();
        // When the list arrives from the customising step, the preview character is removed before
        // the panel changes.
        if (m_currentStep == VPanelStep_Custormizing && customizing) customizing->DestroyPreview();
        SetLoginPanel(VPanelStep_CharacterSelect, true);
    }
    if (select)
    {
        select->SetSecondPasswordState(reply.secondPasswordState);
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
            inventory->SetTradePasswordState(reply.tradePasswordState);
        select->SetCharacterListTime(reply.listTime);
        // Refreshed last, so the panel redraws with the new password states and list time. After a
        // switch of step this call is left out.
        if (refresh) select->RefreshCharacterList();
    }
    CDebugLog::GetInstance()->ShowLog(1, "CharacterListInitializeTime--[%lld]", static_cast<long long>(reply.listTime));
}

// Answer to starting with the selected character. Result 0 leads to a connection to the game
// server; any other result shows a box, whose button 0 clears the panel's start request so that
// the player can start again.
void LoginScene::receive_eSUB_CMD_SELECT_CHARACTER_RES(XPacket& packet)
{
    STWorldEnterInfo enter;
    const bool read = ReadWhole(packet, enter);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_SELECT_CHARACTER_RES");
    if (!read) return;
    CQMSocket& socket = CPacketParser::ClientSocket();
    // The address matters only on success, so a refusal skips this check and still gets its box.
    // When the address is not accepted, the handler leaves before the socket's world keys are
    // touched.
    if (enter.result == 0 && !ServerPeerCheck::GetInstance().Accepts(enter.head.serverAddress, enter.head.serverPort,
                                                                     "receive_eSUB_CMD_SELECT_CHARACTER_RES"))
        return;
    socket.SetWorldKeys(0, 0, enter.head.worldKey);
    if (enter.result == 0)
    {
        // The channel is the top byte of the low 32 bits of the world key: 0x03000001 gives 3. The
        // unsigned cast keeps the sign bit from being spread by the shift, and the result is then
        // read as signed, so 0xFF000000 gives -1.
        const auto channel = static_cast<int8_t>(static_cast<uint32_t>(enter.head.worldKey) >> 24);
        socket.ConnectGame(enter.head.serverAddress.c_str(), enter.head.serverPort, channel,
                           CQMSocket::kPurposeEnterGameServer, false);
        return;
    }
    std::u16string text = GetUIStringOfValue(enter.result);
    // A result without a text of its own still gets a box showing its number, unlike the prologue
    // and battle-zone entries, which stay silent.
    if (text.empty()) text = OS::Utf8ToUtf16(OS::Format("Character Select Fail! : ErrorCode(%d)", enter.result));
    OpenErrorBox(
        u"ERROR", text, -1, 0,
        [](int32_t button)
        {
            CharacterSelectPanel_cl* select = FindPanel<CharacterSelectPanel_cl>();
            if (button == 0 && select) select->ClearStartRequested();
            return true;
        },
        OkCaption());
}

void LoginScene::receive_eSUB_CMD_CHARACTER_ENTER_PROLOGUE(XPacket& packet)
{
    STWorldEnterInfo enter;
    const bool read = ReadWhole(packet, enter);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_ENTER_PROLOGUE");
    if (read) EnterGameServer(enter.head, enter.result, CQMSocket::kPurposeEnterGameServer);
}

void LoginScene::receive_eSUB_CMD_CHARACTER_ENTER_BATTLE_ZONE(XPacket& packet)
{
    // Together with the record type, this purpose is what sets the battle-zone entry apart from
    // the prologue entry; both share EnterGameServer.
    constexpr int32_t kPurposeBattleZone = 5;
    STEnterBattleZoneInfo enter;
    const bool read = ReadWhole(packet, enter);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_ENTER_BATTLE_ZONE");
    if (read) EnterGameServer(enter.head, enter.result, kPurposeBattleZone);
}

void LoginScene::receive_eSUB_CMD_SECOND_PASSWORD(XPacket& packet)
{
    STIntByteResult password;
    const bool read = ReadWhole(packet, password);
    // A failed read leaves the pointer null, so one test below covers both a bad packet and a
    // missing panel.
    CharacterSelectPanel_cl* select = read ? FindPanel<CharacterSelectPanel_cl>() : nullptr;
    if (select)
    {
        select->SetSecondPasswordState(password.result);
        // A non-zero value, or state 3 whatever the value, is shown to the player. Value 0 with
        // another state lets the panel go on with its action, so the state has to be stored before
        // this line.
        if (password.value != 0 || password.result == 3)
            select->ShowPasswordResult(password.value);
        else
            select->RequestAction();
    }
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_SECOND_PASSWORD");
}

void LoginScene::receive_eSUB_CMD_TRADE_PASSWORD(XPacket& packet)
{
    // In the world the play scene hands the reply to the gate; taken twice, it would perform the action twice.
    if (!IsActive()) return;
    STIntByteResult password;
    if (ReadWhole(packet, password))
        if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
            inventory->ApplyTradePasswordReply(password.value, password.result);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_TRADE_PASSWORD");
}

// The game server has let the player in. What the previous character left in the windows and
// managers is emptied, and the wait for the character's data begins. A refused or unreadable
// answer leaves everything as it was.
void LoginScene::receive_eSUB_CMD_ENTER_GAMESERVER_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ENTER_GAMESERVER_RES - LoginScene Active = %s",
                                      IsActive() ? "TRUE" : "FALSE");
    if (!IsActive()) return;
    STEnterGameServerResult enter;
    if (!ReadWhole(packet, enter) || enter.result != 0) return;
    // Nothing of the previous character stays on the in-game windows.
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->ClearAll();
    AchievementProgressManager::GetInstance().Clear();
    CCommunityManager::GetInstance().Clear();
    CPartyMatchingManager::GetInstance().Reset();
    CPacketParser::GetInstance().Clear();
    // At a timer value of 100 the deadline is 105 seconds. The load sync message sets it back to
    // 0, which is also its starting value.
    m_characterLoadDeadline = Vision::GetTimer()->GetTime() + kCharacterLoadWait;
}

// The message itself is the signal, so its content is not read. It asks for the own character's
// information and ends the wait started on entering the game server.
void LoginScene::receive_eSUB_CMD_CHARACTER_DB_LOAD_SYNC(XPacket&)
{
    if (!IsActive()) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_INFO_REQ();
    m_characterLoadDeadline = 0.0f;
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_DB_LOAD_SYNC");
}

// Brings the own character into the game. The record, the search text and the PvP flag are stored
// first, even if the flag test then stops the handler. After that the world is changed if needed,
// the local player is created, and the alarms and help are reset for this character.
void LoginScene::receive_eSUB_CMD_CHARACTER_INFO_RES(XPacket& packet)
{
    STCharacterInfoResult reply;
    const bool read = ReadRecord(packet, reply);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_INFO_RES");
    if (!read) return;
    const STMyCharInfoEx& record = reply.character;
    const uint8_t worldKind = reply.worldKind;
    CPacketParser::GetInstance().GetMyCharInfo() = record;
    CPartyMatchingManager::GetInstance().SetSearchDefaultInputText();
    CGeneral::GetInstance()->m_byPvPFlag = reply.pvpFlag;
    if (CPacketParser::ClientSocket().GetEnterGameServerFlag() != 1) return;

    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t district = record.position.worldId;
    // A different kind with the same number also counts as a change, since mazes and districts are
    // told apart by the kind.
    const bool worldChanged = world.m_zoneKind != worldKind || world.m_currentWorldId != district;
    if (worldChanged) ChangeToGameWorld(worldKind, district);
    // Input is switched off only when the world changes, because then a scene change is under way;
    // staying in the same world leaves it on.
    EnterWithOwnPlayer(worldChanged, "'LoginScene::receive_eSUB_CMD_CHARACTER_INFO_RES( XPacket& xPacket )' ");
    CGeneralMessageAlarmManager::GetInstance().ResetAlarms();
    LoadCharacterHelp();
}

// Records the new world as both current and target, sets the visible layers and picks the next
// scene. World kind 1 is a maze and any other kind a district.
void LoginScene::ChangeToGameWorld(int32_t worldKind, int32_t district)
{
    const int32_t number = district < 1 ? kDefaultDistrict : district;
    SceneManager& scenes = SceneManager::GetInstance();
    // Done before the scene change, so the in-game panel is attached by the time the next scene
    // takes over.
    if (auto* play = dynamic_cast<PlayScene*>(scenes.GetScene("PlayScene"))) play->AttachInGamePanel();
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    world.m_currentWorldId = number;
    world.m_zoneKind = worldKind;
    world.m_targetWorldIndex = number;
    world.m_targetWorldKind = worldKind == 1 ? GameWorldManager::kMaze : GameWorldManager::kDistrict;
    if (worldKind == 1)
    {
        const tb_Maze_Info* maze = GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(number));
        // For a maze number not in the table the scene stays as it is, although the world fields
        // above have already been set.
        if (!maze) return;
        int32_t layer = 0;
        int32_t mask = 0;
        // Fills layer and mask from the code. Only the mask is used afterwards; the visible layers
        // take the raw code along with it.
        world.DecodeLayerCode(maze->layerCode, layer, mask);
        world.SetVisibleLayers(maze->layerCode, mask);
        scenes.ChangeScene("LoadingScene");
        return;
    }
    world.SetVisibleLayers(0, 0);
    const CGeneral* general = CGeneral::GetInstance();
    // A district skips the loading scene only when both the network mode and the auto setting are
    // non-zero. A maze goes through the loading scene in either case.
    scenes.ChangeScene(general->m_iNetworkMode != 0 && general->m_iAuto != 0 ? "PlayScene" : "LoadingScene");
}

void LoginScene::ReceiveBenefitFlag(XPacket& packet)
{
    STByteIntResult benefit;
    if (ReadWhole(packet, benefit)) CSharePointManager::GetInstance().SetExtraEntryFlag(benefit.value);
}

void LoginScene::receive_eSUB_CMD_CHARACTER_CHECK_NAME(XPacket& packet)
{
    STCheckNameInfo check;
    CharacterCustormizingPanel_cl* customizing = FindPanel<CharacterCustormizingPanel_cl>();
    // The packet is read before the panel is tested, so its content is consumed even when the
    // panel is missing.
    if (ReadWhole(packet, check) && customizing) customizing->OnNameCheckResult(check.result, check.name);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_CHECK_NAME");
}

void LoginScene::ReceiveChangeServerReply(XPacket& packet)
{
    if (!IsActive()) return;
    STGoBackLobbyInfo reply;
    if (!ReadWhole(packet, reply)) return;
    // Connects only when value5 is non-zero, value4 is 0 and the address is accepted; otherwise
    // the reply has no effect. The port travels in value3 and is cut to 16 bits in the same way
    // for the check and for the connection.
    if (reply.value5 != 0 && reply.value4 == 0 &&
        ServerPeerCheck::GetInstance().Accepts(reply.text, static_cast<uint16_t>(reply.value3),
                                               "ReceiveChangeServerReply"))
        CPacketParser::ClientSocket().ConnectGame(reply.text.c_str(), static_cast<uint16_t>(reply.value3), 0,
                                                  CQMSocket::kPurposeServerList, false);
}

void LoginScene::receive_eSUB_CMD_CHARACTER_LOAD_DISTRICT_STATE(XPacket& packet)
{
    STDistrictStateList list;
    const bool read = ReadRecord(packet, list);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_LOAD_DISTRICT_STATE");
    if (!read) return;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    // Cleared only after a good read, so a broken message keeps the previous states.
    sharePoints.ClearSharePoints();
    for (const STDistrictStateInfo& district : list.districts)
        sharePoints.ReceiveDistrictState(district);
    sharePoints.RefreshSharePoints();
    // Set last, once every district of the list has been taken in and the share points refreshed.
    sharePoints.SetDistrictStatesLoaded(true);
}

void LoginScene::receive_eSUB_CMD_CHARACTER_LOAD_MAZE_STATE(XPacket& packet)
{
    STMazeStateList list;
    const bool read = ReadRecord(packet, list);
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_LOAD_MAZE_STATE");
    if (!read) return;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    // Nothing is cleared here, unlike in the district handler: the maze states are added to what
    // the share point manager already holds.
    for (const STMazeStateInfo& maze : list.mazes)
        sharePoints.ReceiveMazeState(maze);
    sharePoints.RefreshSharePoints();
    sharePoints.UpdateAchievementDialog();
}

void LoginScene::receive_eSUB_CMD_WORLD_CUR_DATE(XPacket& packet)
{
    STServerTimeInfo time;
    if (!ReadRecord(packet, time)) return;
    CGameServerTimeManager::GetInstance().SetServerTime(time.serverTime);
}

void LoginScene::receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_LOAD");
    STMazeLimitCountInfo counts;
    if (!ReadRecord(packet, counts)) return;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    // The counts are replaced as a whole, and only after a good read.
    sharePoints.ClearEnterMazeCounts();
    for (const STMazeLimitEntry& maze : counts.mazes)
        sharePoints.LoadEnterMazeCounts(maze);
}
