/*
 * Turns a line typed into the chat into a client action or a network command. ExecuteCommand
 * splits the first line into words, matches the first one against tb_ChattingCommand, and then
 * tries in order a gesture, the handler that kEffects lists for the id, and the operator send. A
 * handler answers true when the text is used up, even if it only opened a pop-up or found a word
 * missing; false lets the text go on. Handlers reach the interface through m_view, which may be
 * null, and the server through the client socket.
 */
#include "GameClient/Manager/CChatCommandManager.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CMyPlayerCapture.h"
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/IChatCommandView.h"
#include "GameClient/Manager/PreviewObjectHolder.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableView.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VRenderTargetObjectManager.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

#include <cstdlib>
#include <filesystem>

namespace
{
// A table slot that holds this word has no alias and is passed over.
constexpr std::u16string_view kEmptyWordSlot = u"-";
// Written with the slash and in lower case, because they are compared with the typed word after it
// has been lowered.
constexpr std::u16string_view kStopWords[] = {u"/stop", u"/\uBA48\uCDA4"};
constexpr size_t kOperatorWordSlot = 1;
constexpr uint32_t kCommandLeagueInviteRight = 1;

constexpr uint16_t kPartyChatPopup = 20037;
constexpr uint16_t kForceChatPopup = 53106;
constexpr uint16_t kLeagueChatPopup = 21062;
constexpr uint16_t kLeagueFullPopup = 21022;
constexpr uint16_t kBlockedWhisperPopup = 55116;
constexpr uint16_t kAlreadyFriendPopup = 55101;
constexpr uint16_t kBlockedNamePopup = 55105;
constexpr uint16_t kBlockedInviteText = 31008;
constexpr uint16_t kNoLeagueRightText = 28203;
constexpr int32_t kLeagueLineColour = 2;
constexpr std::u16string_view kFrameCaptureWord = u"all";
constexpr std::u16string_view kStopCaptureWord = u"stop";
// Applies when a frame capture is started without a rate.
constexpr float kDefaultCaptureFramesPerSecond = 20.0f;

// Works on one UTF-16 unit at a time, so the length stays the same. towlower follows the C locale,
// which decides what happens to letters outside ASCII.
std::u16string LowerCaseWord(std::u16string text)
{
    for (char16_t& c : text)
        c = static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// The part of the text before the first line break, at most the caller's limit.
std::u16string CommandFirstLine(const std::u16string& text)
{
    std::u16string line = text.substr(0, CChatCommandManager::kMaxTextLength);
    // The count of 3 takes in the literal's closing null, so a null character ends the line as a
    // break does. Without either, find_first_of gives npos and the minimum keeps the whole size.
    line.resize(std::min(line.size(), line.find_first_of(u"\r\n", 0, 3)));
    return line;
}

// Only spaces separate words, and a run of them counts as one: "  /w  Bob hi" gives "/w", "Bob"
// and "hi". A tab stays inside its word, and a line of spaces alone gives an empty list.
std::vector<std::u16string> SplitCommandWords(const std::u16string& line)
{
    std::vector<std::u16string> words;
    for (size_t start = line.find_first_not_of(u' '); start != std::u16string::npos;
         start = line.find_first_not_of(u' ', start))
    {
        // The last word has no space after it; the minimum turns npos into the end of the line.
        const size_t end = std::min(line.find(u' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

// Reads the number at the front and ignores what follows: "12abc" gives 12, "-7" gives -7, and a
// word that starts with a letter gives 0.
int32_t CommandWordNumber(const std::u16string& word)
{
    int64_t value = 0;
    size_t at = 0;
    while (at < word.size() && (word[at] == u' ' || word[at] == u'\t')) ++at;
    const bool negative = at < word.size() && word[at] == u'-';
    if (at < word.size() && (word[at] == u'-' || word[at] == u'+')) ++at;
    // Stopping once the value is past INT32_MAX keeps the 64-bit sum from overflowing, however
    // many digits follow. "99999999999" ends as 2147483647.
    for (; at < word.size() && word[at] >= u'0' && word[at] <= u'9' && value <= INT32_MAX; ++at)
        value = value * 10 + (word[at] - u'0');
    value = std::min<int64_t>(value, INT32_MAX);
    return static_cast<int32_t>(negative ? -value : value);
}

float CommandWordFloat(const std::u16string& word)
{
    // A word that does not start with a number gives 0, as strtof does.
    return std::strtof(OS::Utf16ToUtf8(word).c_str(), nullptr);
}

// The shot's name from the local time, in the capture folder's safe characters (no brackets).
std::string TargetScreenShotName()
{
    // The name is only as fine as one second, so two shots within the same second share it.
    const OS::SystemTime now = OS::GetLocalTime();
    return OS::Format("QMTargetScreenShot_%d%02d%02d-%02d-%02d-%02d", now.year, now.month, now.day, now.hour,
                      now.minute, now.second);
}

// The capture folder, made when missing; the current directory when it cannot be made.
std::string TargetScreenShotFolder()
{
    const std::string folder = CaptureFolder();
    std::error_code error;
    // The error_code forms report a failed file operation without throwing. The folder is tested
    // afterwards because create_directories also answers false for one that already exists.
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error) ? folder : std::string(".");
}

// The player's lock-on target, else the player.
void SaveTargetPicture(CMyPlayer& player, const std::string& name)
{
    const CMoverEx* target = player.LockOn().GetLockOnTarget();
    // The cast gives both arms of the choice the type CMover, so the reference binds to the target
    // or the player itself and nothing is copied.
    const CMover& subject = target ? static_cast<const CMover&>(*target) : player;
    const std::string file = TargetScreenShotFolder() + "/" + name + ".png";
    if (!VRenderTargetObjectManager::SavePNGMover(subject, file.c_str()))
        CDebugLog::GetInstance()->ShowLog(0, "CChatCommandManager::TargetScreenShot>> cannot write (%s)",
                                          file.c_str());
}

CQMSocket& CommandSocket()
{
    return CPacketParser::ClientSocket();
}
} // namespace

// Id ranges with both ends included, and the handler of each. RunEffect takes the first range that
// fits, so a new row must not overlap an earlier one.
const CChatCommandManager::EffectRow CChatCommandManager::kEffects[] = {
    {1, 4, &CChatCommandManager::ChannelLine},
    {5, 5, &CChatCommandManager::Whisper},
    {6, 6, &CChatCommandManager::Accept},
    {7, 7, &CChatCommandManager::OperatorCommand},
    {10000, 10041, &CChatCommandManager::OperatorCommand},
    {100, 100, &CChatCommandManager::PartyInvite},
    {101, 101, &CChatCommandManager::PartyLeave},
    {102, 102, &CChatCommandManager::FriendInvite},
    {103, 103, &CChatCommandManager::FriendDelete},
    {104, 104, &CChatCommandManager::BlockAdd},
    {105, 105, &CChatCommandManager::BlockDelete},
    {106, 106, &CChatCommandManager::ProfileNotice},
    {107, 107, &CChatCommandManager::ProfileMemo},
    {108, 108, &CChatCommandManager::ProfileDropdown},
    {109, 109, &CChatCommandManager::LeagueInvite},
    {2000, 2000, &CChatCommandManager::ShowInGameUI},
    {2001, 2001, &CChatCommandManager::FilmingCamera},
    {2002, 2002, &CChatCommandManager::ShowHpText},
    {2003, 2003, &CChatCommandManager::TargetScreenShot},
};

// Joins the words with single spaces, so runs of spaces in the typed text are gone. A start past
// the last word gives an empty text.
std::u16string CChatCommandManager::Command::MessageFrom(size_t first) const
{
    std::u16string message;
    for (size_t i = first; i < words.size(); ++i)
    {
        if (i > first) message += u' ';
        message += words[i];
    }
    return message;
}

// True means the text is used up, which includes empty text and spaces alone; false hands it back
// to the caller.
bool CChatCommandManager::ExecuteCommand(const std::u16string& text, const ItemLinks& links)
{
    if (text.empty()) return true;
    // The words come from the shortened first line, while text keeps the whole input, which is
    // what the operator sends pass on.
    Command command{.text = text, .words = SplitCommandWords(CommandFirstLine(text)), .links = links};
    if (command.words.empty()) return true;
    // Only a copy of the first word is lowered, so names and messages keep their case.
    command.id = MatchCommand(LowerCaseWord(command.words[0]), command.aliasSlot);
    if (RunGesture(command)) return true;
    // A command above the player's level and a handler that answers false both go on to the
    // operator send.
    if (MayRun(command) && RunEffect(command)) return true;
    return SendAsOperatorCommand(command);
}

// Expects a lower-case word with its slash. A table word "Party" in slot 2 matches "/party", sets
// aliasSlot to 2 and returns the row's id; the first match in table order wins. A stop word or a
// miss leaves aliasSlot untouched.
int32_t CChatCommandManager::MatchCommand(const std::u16string& word, int32_t& aliasSlot) const
{
    if (word.empty()) return kNoCommand;
    if (const GameTableManager* tables = GameTableManager::GetInstance())
    {
        for (const tb_ChattingCommand& row : tables->GetTable<tb_ChattingCommand>())
        {
            for (size_t slot = 0; slot < row.texts.size(); ++slot)
            {
                const std::u16string tableWord(row.texts[slot]);
                if (tableWord == kEmptyWordSlot) continue;
                if (u"/" + LowerCaseWord(tableWord) != word) continue;
                aliasSlot = static_cast<int32_t>(slot);
                return static_cast<int32_t>(row.id);
            }
        }
    }
    // Asked after the table, so a table word equal to a stop word wins.
    const bool stops = std::find(std::begin(kStopWords), std::end(kStopWords), word) != std::end(kStopWords);
    return stops ? kStopGesture : kNoCommand;
}

// When several gesture rows name the same command, the first one the player can make now is taken.
// The answer is -1 when none fits, or without a player or tables.
int32_t CChatCommandManager::FindGestureCommand(int32_t commandId) const
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!player || !tables) return -1;
    for (const tb_Gesture& row : tables->GetTable<tb_Gesture>())
        if (static_cast<int32_t>(row.chatCommandId) == commandId && player->IsCanGesture(&row)) return row.id;
    return -1;
}

// Gestures play only where the world allows them; a gesture the player cannot make now goes on to the table.
bool CChatCommandManager::RunGesture(const Command& command)
{
    // kStopGesture closes the id range, so the stop words pass through here as well.
    if (command.id < kFirstGesture || command.id > kStopGesture) return false;
    if (!m_view || !m_view->AreGesturesAllowedHere()) return false;
    if (command.id == kStopGesture)
    {
        // Counts as handled even when there is no player to stop.
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->EndGesture();
        return true;
    }
    const int32_t gestureId = FindGestureCommand(command.id);
    // Turns away 0 as well as the -1 of a failed search, so only positive ids go to the server.
    if (gestureId <= 0) return false;
    CommandSocket().send_eSUB_CMD_DO_GESTURE(gestureId);
    return true;
}

// A command whose table row asks for an operator level above the player's does not run here: the text goes on
// to the operator fallback, and the server decides.
bool CChatCommandManager::MayRun(const Command& command) const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // A missing row means there is no level to compare, so the command is not held back here.
    const tb_ChattingCommand* row =
        tables && command.id > 0 ? tables->GetChattingCommand(static_cast<uint32_t>(command.id)) : nullptr;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // Without a player the level is 0, so only rows that ask for 0 or less pass.
    const int32_t level = player ? player->Permission().GetLevel() : 0;
    return !row || row->f2 <= level;
}

bool CChatCommandManager::RunEffect(const Command& command)
{
    // The handler's own answer is returned, so a matched command can still go on to the operator
    // send.
    for (const EffectRow& row : kEffects)
        if (command.id >= row.firstId && command.id <= row.lastId) return (this->*row.effect)(command);
    return false;
}

// Sends the text as typed, with all its lines and its original alias. Without operator authority
// nothing is sent, and the false travels back through ExecuteCommand.
bool CChatCommandManager::SendAsOperatorCommand(const Command& command)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player || !player->Permission().HasAuthority()) return false;
    CommandSocket().send_eSUB_CMD_CHAT_GM_COMMAND(command.text);
    return true;
}

// Covers the null view too, so a handler that has tested this may use m_view directly.
bool CChatCommandManager::HasChatWindow() const
{
    return m_view && m_view->HasChatWindow();
}

void CChatCommandManager::OpenPopup(uint16_t popupId) const
{
    if (m_view) m_view->OpenPopup(popupId);
}

// The command id is itself the channel number. The word alone just switches the dropdown; with a
// message the line is also filtered and sent. The answer of SendChannelLine is ignored, so a line
// refused with a pop-up does not go on to the operator send.
bool CChatCommandManager::ChannelLine(const Command& command)
{
    const int32_t channel = command.id;
    if (HasChatWindow()) m_view->SetDropdownSelected(channel, {});
    if (command.Count() < 2 || !HasChatWindow()) return true;
    std::u16string message = command.MessageFrom(1);
    // Changes the message in place, so it must run before the send.
    m_view->FilterSlang(message);
    SendChannelLine(channel, message, command.links);
    return true;
}

// True means the line went out; false means the player lacks the group that the channel needs.
bool CChatCommandManager::SendChannelLine(int32_t channel, const std::u16string& text, const ItemLinks& links)
{
    // Trade has a packet of its own and needs no membership.
    if (channel == kTradeChannel)
    {
        CommandSocket().send_eSUB_CMD_CHAT_TRADE(text, links);
        return true;
    }
    // Being in a force is as good as being in a party here. When the player is in neither, the
    // dropdown mode picks the pop-up: 1 for the party, 2 for the force, and any other mode refuses
    // without one.
    if (channel == kPartyChannel && !CParty::GetInstance().IsParty() && !CForceMgr::GetInstance().IsInForce())
    {
        const int32_t mode = m_view ? m_view->GetDropdownMode() : 0;
        if (mode == 1) OpenPopup(kPartyChatPopup);
        if (mode == 2) OpenPopup(kForceChatPopup);
        return false;
    }
    if (channel == kLeagueChannel && !CLeagueManager::GetInstance().IsInLeague())
    {
        OpenPopup(kLeagueChatPopup);
        return false;
    }
    CommandSocket().send_eSUB_CMD_CHAT_NORMAL(STByteWTextInfo{static_cast<uint8_t>(channel), text}, links);
    return true;
}

// An overlong name or text is cut to its limit rather than refused; only an empty text is. The
// block list is not asked here, since Whisper does that before calling.
bool CChatCommandManager::SendWhisper(const std::u16string& targetName, const std::u16string& text,
                                      const ItemLinks& links)
{
    if (text.empty()) return false;
    STChatWhisperInfo whisper;
    whisper.name2 = targetName.substr(0, kMaxWhisperNameLength);
    whisper.text = text.substr(0, kMaxTextLength);
    CommandSocket().send_eSUB_CMD_CHAT_WHISPER(whisper, links);
    return true;
}

bool CChatCommandManager::Whisper(const Command& command)
{
    if (command.Count() < 2) return true;
    // Tested before the dropdown is set, so a blocked name does not become the whisper target
    // through this command.
    if (CCommunityManager::GetInstance().FindBlockByName(command.Name()))
    {
        OpenPopup(kBlockedWhisperPopup);
        return true;
    }
    if (HasChatWindow()) m_view->SetDropdownSelected(kWhisperChannel, command.Name());
    // A name without a message ends here, with the dropdown already set to that name.
    if (command.Count() < 3 || !HasChatWindow()) return true;
    std::u16string message = command.MessageFrom(2);
    m_view->FilterSlang(message);
    SendWhisper(command.Name(), message, command.links);
    return true;
}

// Does nothing but count as handled, which keeps the text from the operator send.
bool CChatCommandManager::Accept(const Command&)
{
    return true;
}

// The record's word of slot 1 is the one the server knows: another alias is sent under that word.
bool CChatCommandManager::OperatorCommand(const Command& command)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    const GameTableManager* tables = GameTableManager::GetInstance();
    // A false from here is not the end: ExecuteCommand then tries SendAsOperatorCommand, which
    // passes the text on unchanged.
    if (!player || !player->Permission().HasAuthority() || !tables) return false;
    const tb_ChattingCommand* row = tables->GetChattingCommand(static_cast<uint32_t>(command.id));
    if (!row || !player->Permission().Allows(row->f2)) return false;
    std::u16string text = command.text;
    // Typed as "/warp 3" through slot 0, with "move" in slot 1, the text becomes "/move 3". Slot 1
    // itself and -1 need no change.
    if (command.aliasSlot != static_cast<int32_t>(kOperatorWordSlot) && command.aliasSlot != -1)
        text.replace(0, std::min(command.words[0].size(), text.size()),
                     u"/" + std::u16string(row->texts[kOperatorWordSlot]));
    CommandSocket().send_eSUB_CMD_CHAT_GM_COMMAND(text);
    return true;
}

bool CChatCommandManager::PartyInvite(const Command& command)
{
    // Without a name nothing is sent, yet the command counts as handled. The other handlers that
    // need a name do the same.
    if (command.Count() < 2) return true;
    if (CCommunityManager::GetInstance().FindBlockByName(command.Name()))
    {
        if (m_view) m_view->AddSystemMessage(kBlockedInviteText);
        return true;
    }
    CommandSocket().send_eSUB_CMD_PARTY_INVITE(0, command.Name(), 0);
    return true;
}

bool CChatCommandManager::PartyLeave(const Command& command)
{
    // A further word stops the command, so only the bare word leaves the party.
    if (command.Count() > 1) return true;
    CommandSocket().send_eSUB_CMD_PARTY_LEAVE();
    return true;
}

bool CChatCommandManager::FriendInvite(const Command& command)
{
    if (command.Count() < 2) return true;
    const CCommunityManager& community = CCommunityManager::GetInstance();
    // The friend list is asked before the block list, so a name on both gets the friend pop-up.
    if (community.FindFriendByName(command.Name()))
    {
        OpenPopup(kAlreadyFriendPopup);
        return true;
    }
    if (community.FindBlockByName(command.Name()))
    {
        OpenPopup(kBlockedNamePopup);
        return true;
    }
    CommandSocket().send_eSUB_CMD_FRIEND_INVITE(command.Name());
    return true;
}

bool CChatCommandManager::FriendDelete(const Command& command)
{
    if (command.Count() < 2) return true;
    const CommunityFriendInfo* entry = CCommunityManager::GetInstance().FindFriendByName(command.Name());
    // Nothing is sent from here: the view is asked to confirm, with the friend's character id. A
    // name that is not on the list is ignored.
    if (entry && m_view) m_view->ConfirmDeleteFriend(entry->characterId);
    return true;
}

bool CChatCommandManager::BlockAdd(const Command& command)
{
    if (command.Count() < 2) return true;
    // A name already on the block list gets a pop-up and is not sent again.
    if (CCommunityManager::GetInstance().FindBlockByName(command.Name()))
    {
        OpenPopup(kBlockedNamePopup);
        return true;
    }
    CommandSocket().send_eSUB_CMD_FRIEND_BLOCK_ADD(command.Name());
    return true;
}

bool CChatCommandManager::BlockDelete(const Command& command)
{
    if (command.Count() < 2) return true;
    // The local block list is not asked first, so a name that is not on it goes to the server too.
    CommandSocket().send_eSUB_CMD_FRIEND_BLOCK_DEL(command.Name());
    return true;
}

bool CChatCommandManager::ProfileNotice(const Command& command)
{
    if (command.Count() >= 2 && m_view) m_view->SetProfileNoticeText(command.Name());
    return true;
}

bool CChatCommandManager::ProfileMemo(const Command& command)
{
    if (command.Count() >= 2 && m_view) m_view->SetProfileMemoText(command.Name());
    return true;
}

bool CChatCommandManager::ProfileDropdown(const Command& command)
{
    // A word that is no number reads as 0 and selects entry 0.
    if (command.Count() >= 2 && m_view) m_view->SelectProfileDropdownMenu(CommandWordNumber(command.Name()));
    return true;
}

bool CChatCommandManager::LeagueInvite(const Command& command)
{
    const CLeagueManager& league = CLeagueManager::GetInstance();
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // These cases end silently, while the two tests below tell the player why there is no
    // invitation.
    if (command.Count() < 2 || !league.IsInLeague() || !player) return true;
    const uint32_t ownId = player->GetID();
    if (!league.HasAuthority(ownId, kCommandLeagueInviteRight))
    {
        if (HasChatWindow()) m_view->AddUITextLine(kNoLeagueRightText, kLeagueChannel, kLeagueLineColour);
        return true;
    }
    const STLeagueInfo& info = league.GetMyLeague();
    // The league record's level byte and member count.
    const int32_t level = info.flag2;
    const int32_t members = info.value3;
    // The table value for the league's level acts as its capacity: with a value of 30, 30 members
    // open the pop-up and 29 let the invitation go. Without a message box to show it, the test is
    // passed over and the invitation is sent.
    if (CLeagueManager::FindGlobalEntryValue(level) <= members && m_view && m_view->HasMessageBox())
    {
        OpenPopup(kLeagueFullPopup);
        return true;
    }
    const std::u16string ownName = OS::Utf8ToUtf16(player->GetName());
    CommandSocket().send_eSUB_CMD_LEAGUE_INVITE(ownName, info.name, command.Name(), static_cast<int32_t>(ownId), 0);
    return true;
}

bool CChatCommandManager::ShowInGameUI(const Command& command)
{
    // "0" hides the interface, and so does a word that is no number, since it reads as 0.
    if (command.Count() >= 2 && m_view) m_view->SetInGameUIVisible(CommandWordNumber(command.Name()) != 0);
    return true;
}

bool CChatCommandManager::FilmingCamera(const Command& command)
{
    if (command.Count() < 2) return true;
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return true;
    // Any number but 0 starts filming. The way back resets the camera's modifiers, which is held
    // off while a cut scene plays; without a view none is taken to be playing.
    if (CommandWordNumber(command.Name()) != 0)
        camera->StartFilmingCamera();
    else if (!m_view || !m_view->IsCutScenePlaying())
        camera->ResetModifiers(true);
    return true;
}

bool CChatCommandManager::ShowHpText(const Command& command)
{
    if (command.Count() >= 2 && m_view) m_view->SetShowHpText(CommandWordNumber(command.Name()) != 0);
    return true;
}

// Never handled: an operator's text also goes to the server, and anyone else's back to the caller.
bool CChatCommandManager::TargetScreenShot(const Command& command)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return false;
    const std::string name = TargetScreenShotName();
    // The bare command takes one picture at once. A second word chooses between starting a frame
    // capture, stopping it, and the furniture preview.
    if (command.Count() == 1)
    {
        SaveTargetPicture(*player, name);
        return false;
    }
    const std::u16string& word = command.Name();
    // Compared as typed, since only the command word was lowered: "ALL" falls through to the last
    // branch and reads as item 0.
    if (word == kFrameCaptureWord)
    {
        // The default covers only a missing rate; a third word that is no number gives a rate of
        // 0.
        const float framesPerSecond =
            command.Count() >= 3 ? CommandWordFloat(command.words[2]) : kDefaultCaptureFramesPerSecond;
        player->StartAnimationCapture(name.c_str(), framesPerSecond);
    }
    else if (word == kStopCaptureWord)
        player->StopAnimationCapture();
    else
        PreviewFurniture(*player, CommandWordNumber(word), name);
    return false;
}

// The furniture that the item names, placed where the player stands with the player hidden, and the shot armed
// with its file name; anything else brings the player back and hides the preview.
void CChatCommandManager::PreviewFurniture(CMyPlayer& player, int32_t itemId, const std::string& name)
{
    PreviewObjectHolder* holder = m_view ? m_view->GetPreviewObjectHolder() : nullptr;
    const GameTableManager* tables = GameTableManager::GetInstance();
    // Each lookup gives null when the one before it failed, so the single test of holder and
    // furniture below covers a missing view, table, item or furniture row.
    const tb_Item* item = tables && itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Myroom_Furniture* furniture = item ? tables->GetMyroomFurniture(item->furnitureId) : nullptr;
    // PlaceFurniture runs last, once both pointers are known to be set, and a refusal from it
    // takes the same way out as a missing row.
    if (holder && furniture &&
        holder->PlaceFurniture(static_cast<int32_t>(furniture->visualKind), std::u16string(furniture->modelName.c_str())))
    {
        // The player stays hidden when this method returns. A later call that places nothing, such
        // as one with item 0, brings it back.
        player.SetVisiblePlayer(0);
        // The file name carries the time of the command, since it was built before the shot was
        // armed.
        holder->ArmShot(Vision::Game.GetChangeCounter(), TargetScreenShotFolder() + "/" + name + ".png", itemId);
        return;
    }
    CDebugLog::GetInstance()->ShowLog(1, "CChatCommandManager::TargetScreenShot>> no furniture preview (%d)", itemId);
    // Tested first, so a player who is already visible is left alone.
    if (player.GetVisibleBitmask() == 0) player.SetVisiblePlayer(1);
    if (holder) holder->HidePreview();
}
