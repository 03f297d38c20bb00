#pragma once
// Dialog type 9 of the in-game panel (movie "chatting"): the chat window and the program-wide message sink.
// Anything may post a line at any time; lines wait in a queue and reach the movie in batches from Update. The
// window also owns the chat input (channels, sending, the flood block, the slang filter), the tab filters kept
// per account in "chattingTabFilter.xml", and the table of the item links its texts carry.
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/UI/Chat/ChatMessageLine.h"
#include "GameClient/UI/Chat/ChatSentRecord.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ChattingDialog_cl : public UIObjectOf<ChattingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 9;
    static constexpr DialogSlot kSlot{{u"chatting"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};
    // `ChatChannelType` values the window itself gives a rule.
    static constexpr int32_t kNormalChannel = 1;
    static constexpr int32_t kPartyChannel = 3;
    static constexpr int32_t kLeagueChannel = 4;
    static constexpr int32_t kWhisperChannel = 5;
    static constexpr int32_t kSystemChannel = 7;
    static constexpr int32_t kForceChannel = 15;
    static constexpr int32_t kChannelCount = 15;
    // `ChatFilterCategory` values.
    static constexpr int32_t kLeagueCategory = 2;
    static constexpr int32_t kSystemCategory = 4;
    static constexpr int32_t kCategoryCount = 12;
    static constexpr int32_t kFilterTabCount = 4;

    static constexpr const char* kClassName = "ChattingDialog_cl";
    static constexpr const char* kRootClip = "chatting";
    static constexpr const char* kLoadCallback = "onLoadChatting";
    static const MovieCallbackRows<ChattingDialog_cl> kCallbacks;
    // Lines wait for the movie: past 100 waiting the oldest goes, so at most 101 wait; they reach it in batches.
    static constexpr size_t kMostWaitingBeforeAppend = 100;
    static constexpr int32_t kMostLinesPerFlush = 100;
    static constexpr float kFlushSeconds = 0.05f;
    // The input's limits.
    static constexpr int32_t kInputMaxChars = 200;
    static constexpr size_t kMaxTextLength = 255;
    static constexpr size_t kMaxSentLinks = 3;

    ChattingDialog_cl();
    // Initialize starts the window's state over (lines already waiting stay); Deinitialize drops what waits.
    void Initialize() override;
    void Deinitialize() override;
    // Once the movie has handed over its root clip, its set-up: captions, the channel menu, the channel prefixes,
    // the language button, the input limit.
    void OnValueRegistered(const char* name) override;
    // Counts a sending block down and hands the waiting lines to the movie every 0.05 s while any wait.
    void Update(float timeDelta) override;
    // Escape closes a chat link's tooltip, else the open input; Space turns a typed whisper target into the
    // whisper's target.
    bool OnEscapeEvent() override;
    bool OnSpaceEvent() override;

    // ---- the message sink ----
    // Queues one line. Party chat inside a force becomes force chat; without a colour text the chat options'
    // colour of the channel applies; a whisper starts the reply over at the newest partner.
    void AddMessage(const std::u16string& text, uint8_t linkCount, const STChatItemLinkInfo* links, int32_t channelType,
                    int32_t category, const std::u16string* colorText);
    // The UI text as a system line (channel 7, category 4); nothing when the id has no text.
    void AddSystemMessage(uint16_t textId);
    // The same with "{0}" replaced; nothing without the argument.
    void AddSystemMessageFormat(uint16_t textId, const std::u16string* argument);
    // The same with "{0}", "{1}" ... replaced by the arguments in turn (each at most 511 characters).
    void AddSystemMessageArgs(uint16_t textId, int32_t count, const std::u16string* values);
    // A combat or acquisition line of kind 0 to 10 (its UI text with the names), in its system colour group;
    // nothing for category 0, without both names or without the movie.
    void ReceiveSystemMessage(int32_t kind, int32_t category, const std::u16string& firstName,
                              const std::u16string* secondName = nullptr, uint16_t textId = 0);
    // At most 100 waiting lines go to the movie ("addChattingMessage"), then one "RefreshChattingMessage";
    // without the movie they keep waiting.
    void FlushMessages();
    size_t GetPendingLineCount() const { return m_pendingLines.size(); }
    // The lines posted lately, in order (what the sink was told): at least the newest kMostLinesKept / 2, at most
    // kMostLinesKept, so that a long session's lines do not pile up.
    static constexpr size_t kMostLinesKept = 1000;
    const std::vector<ChatMessageLine>& GetLines() const { return m_lines; }

    void SetMaxLines(int32_t count);
    void ClearChatMessage() { InvokeRoot("ClearChatMessage"); }
    // The chat input does not open in the tutorial maze; the play scene says where the player is.
    void SetInputBlockedByMaze(bool blocked) { m_inputBlockedByMaze = blocked; }
    void SetChattingUseToggle(bool use) { InvokeRoot("SetChattingToggleUI", VScaleformValueArg{use}); }
    // Moves the window to the chat options' saved position, kept on the screen; once placed it stays unless
    // forced (after a screen-mode change).
    void PlaceWindow(bool force);
    // Keeps where the player dragged the window in the chat options.
    void SaveWindowPosition();
    // The character whose lines and links the window holds (0 until the play scene names one). Another
    // character empties the shown lines and the link table, so that nobody sees another character's.
    uint32_t GetOwnerCharacterId() const { return m_ownerCharacterId; }
    void TakeOverForCharacter(uint32_t characterId);

    // ---- the input ----
    // The Enter key of the chat: the movie opens or closes its input and answers the new state.
    void ToggleChatInput();
    void SetDisableChattingWritableMode();
    bool IsWriteMode() const { return m_writeMode; }
    // Selects the input channel (kWhisperChannel with a target: a whisper to that name); nothing without the movie.
    void SetDropdownSelected(int32_t channel, const std::u16string& targetName);
    int32_t GetInputChannel() const { return m_currentChannel; }
    const std::u16string& GetInputTarget() const { return m_inputTarget; }
    // The latest sender of a whisper, answered by the reply key.
    void AddWhisperPartner(const std::u16string& name);
    bool ReplyToWhisper();
    // Chat macro 0..9 of the chat options.
    void SendMacro(int32_t macro);
    // The party or force wording of the channel menu and the party check box.
    static constexpr int32_t kPartyWording = 1;
    static constexpr int32_t kForceWording = 2;
    void SetPartyMenuTexts();
    void SetForceMenuTexts();
    int32_t GetDropdownMode() const { return m_dropdownMode; }
    // Whether the window's clip stands elsewhere than where it was placed: only then has the player moved it.
    bool IsAwayFromItsPlace(double x, double y) const;
    // The input's IME display: the candidate list, and the language button of input mode 0 to 3.
    void SetIMECandidate(bool on) { InvokeRoot("SetIMECandidate", VScaleformValueArg{on}); }
    void SetLanguageBtnText(int32_t inputMode);
    // A sending block: 1 too many lines, 2 a repeated text; counted down by Update.
    int32_t GetMuteReason() const { return m_muteReason; }
    float GetMuteRemainingMs() const { return m_muteRemainingMs; }
    // Remembers a sent text and starts a block after 5 texts within 3 s or the same text 3 times within 30 s.
    void RecordSentMessage(const std::u16string& text);
    // The block's chat line with the seconds left.
    void ShowMuteNotice();

    // ---- the slang filter ----
    // The forbidden words of tb_ChattingFilter, upper-cased, in the table's order.
    void BuildSlangList();
    // Masks the first occurrence of every forbidden word with '*' (compared in upper case); true when anything
    // was masked.
    bool FilterSlang(std::u16string& text) const;
    // The message box that refuses a text holding a forbidden word (box -1, one button; the answer does nothing
    // unless one is given).
    static void TellForbiddenWord(MessageBoxCallback answer = nullptr);

    // ---- tabs and the tab-filter file ----
    using FilterRow = std::array<bool, kCategoryCount>;
    const FilterRow& GetTabFilter(int32_t tab) const { return m_tabFilter[static_cast<size_t>(tab)]; }
    int32_t GetEditTab() const { return m_editTab; }
    // The client's root folder, under whose "UserData" the file lies, and the account whose rows are used.
    void SetTabFilterAccount(const std::string& rootFolder, int32_t accountNumber);
    // The account's rows from the file, the defaults where it has none; a bad file is replaced.
    void LoadTabFilter();
    void SaveTabFilter() const;
    bool IsTabFilterFileValid() const;
    void ResetTabFilter();
    void ApplyTabFilter(int32_t tab) const;

    // ---- item links (ChatItemLink, the link record of the chat messages) ----
    static constexpr size_t kLinkCount = 100;
    static constexpr uint8_t kItemLinkType = 1;
    // "[" + name + "]", or "[" + title + " " + name + "]" for an item with a title; empty when the item's row or
    // its name is missing.
    static std::u16string MakeLinkText(const STItemInfo& item);
    // The movie call "addLink" that shows a link in a text input (this window's, the server radio's): the text,
    // the type, the key as decimal text and the grade of the item's row (0 without one).
    static bool InvokeAddLink(const QuillmarshUIBase_cl& input, const std::u16string& linkText, uint8_t type,
                              const STItemInfo& item);
    // Remembers the item under its server id (reusing the record that holds it, else the next of the ring of
    // 100), and with `showInInput` puts the link into the input. Nothing for an empty text.
    void AddLink(const std::u16string& linkText, uint8_t type, const STItemInfo& item,
                 const CMySocketManager::SocketSlotMap* sockets, const STBroochInfo* brooch, bool showInInput);
    // The first record, in slot order, whose key is the given one; null for none.
    const ChatItemLink* FindLink(int64_t key) const;
    // Every record's place, type and key 0 and its sockets emptied; the ring starts over.
    void ResetLinks();
    // Removes the link tooltip shown and, with `show` and a record, shows the record's item with its sockets and
    // brooch.
    void ShowLinkTooltip(bool show, const ChatItemLink* link);
    // The links of a text the movie sends (an array of {"start", "size", "type", "id"}), at most three: each a
    // copy of the table's record of its id with the movie's place and its link text, an empty link for an id
    // the table does not hold.
    std::vector<ChatItemLink> ResolveLinks(const VScaleformValueConst& array) const;
    // Each link whose text can be built gets the place where its text stands in the text, searched in order
    // after the span of the one before; a link whose text is not there keeps its place.
    static void LocateLinkTexts(const std::u16string& text, std::span<ChatItemLink> links);
    // Writes each link's text back over its span (at most its size; the rest of a longer span is left as it
    // is): undoes the slang filter's masks inside links.
    static void RestoreLinkTexts(std::u16string& text, std::span<const ChatItemLink> links);
    // Whether the text holds a forbidden word once every link text is taken out of it.
    bool ContainsSlangOutsideLinks(const std::u16string& text, std::span<const ChatItemLink> links) const;

private:
    // "ChattingMessageSend"(text, link array, channel): the player's line on the selected channel.
    void _OnChattingMessageSend(const VOnExternalInterfaceCall& call);
    // "ChattingWhisperMessageSend"(target name, text, link array, number): the player's whisper.
    void _OnWhisperMessageSend(const VOnExternalInterfaceCall& call);
    void _OnDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void _OnClickChattingLink(const VOnExternalInterfaceCall& call);
    void _OnChattingStopDrag(const VOnExternalInterfaceCall& call);
    void _OnChattingTabButtonClick(const VOnExternalInterfaceCall& call);
    void _OnTabButtonRightClick(const VOnExternalInterfaceCall& call);
    void _OnCheckBoxWinCheckBtnChange(const VOnExternalInterfaceCall& call);
    void _OnOptionBoxBtnClick(const VOnExternalInterfaceCall& call);
    // The text as it goes out: links located, forbidden words masked, link spans restored.
    void PrepareSentText(std::u16string& text, std::vector<ChatItemLink>& links) const;
    // The menu and check box captions and the channel menu of a wording (UI text 540 or 60202 for the party).
    void SetMenuTexts(uint16_t partyText, uint16_t partyBoxText, int32_t wording);
    void SetMenuCaptions(uint16_t partyText, uint16_t partyBoxText) const;
    // The channel menu needs the panel's movie instance, which makes its arrays: false without it.
    bool SetDropdownMenu(uint16_t partyText, int32_t wording);
    void SetChatTypeStrings() const;
    bool IsInputShown() const;
    void LeaveCursorMode() const;
    void Queue(std::unique_ptr<ChatMessageLine> line);

    bool m_writeMode = false;
    bool m_windowPlaced = false;
    int32_t m_currentChannel = kNormalChannel;
    std::u16string m_inputTarget;
    int32_t m_editTab = 0;
    int32_t m_whisperReplyIndex = 0;
    float m_muteRemainingMs = 0.0f;
    int32_t m_muteReason = 0;
    int32_t m_dropdownMode = 0;
    uint32_t m_ownerCharacterId = 0;
    std::vector<std::u16string> m_slangWords;
    std::vector<std::u16string> m_whisperPartners;
    std::vector<std::unique_ptr<ChatSentRecord>> m_sentHistory;
    std::array<FilterRow, kFilterTabCount> m_tabFilter{};
    std::string m_tabFilterPath = "./UserData/chattingTabFilter.xml";
    int32_t m_accountNumber = 0;
    bool m_inputBlockedByMaze = false;
    std::deque<std::unique_ptr<ChatMessageLine>> m_pendingLines;
    float m_flushTimer = 0.0f;
    int32_t m_maxLinesPerFlush = kMostLinesPerFlush;
    std::array<ChatItemLink, kLinkCount> m_links{};
    size_t m_nextLinkSlot = 0;
    std::vector<ChatMessageLine> m_lines;
    bool m_placeKnown = false;
    double m_placedX = 0.0;
    double m_placedY = 0.0;
};

// The UI text as a system line of the chat window; nothing without the window.
void AddChatSystemMessage(uint16_t textId);
// A line without links of a chat channel in a filter category; nothing without the window.
void AddChatLine(const std::u16string& text, int32_t channelType, int32_t category);
