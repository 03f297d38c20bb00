#pragma once
// Dialog type 9 of the in-game panel (movie "chatting"). The window itself grows with its feature; the panel
// creates it and gives it its movie. What is built of it yet is the program-wide message sink: the lines the
// game posts, kept in order with their kind; the input's toggle and whisper partners; and the table of the item
// links the player put into the input.
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <array>
#include <deque>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class ChattingDialog_cl : public UIObjectOf<ChattingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 9;
    static constexpr DialogSlot kSlot{{u"chatting"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};
    // The input channel of whispers.
    static constexpr int32_t kWhisperChannel = 5;
    // The league's channel and the colour of the league's own lines in it.
    static constexpr int32_t kLeagueChannel = 4;
    static constexpr int32_t kLeagueLineColour = 2;

    struct Line
    {
        int32_t kind = 0;
        int32_t style = 0;
        std::u16string text;
        std::vector<STChatItemLinkInfo> links;
        bool operator==(const Line&) const = default;
    };

    static constexpr const char* kClassName = "ChattingDialog_cl";
    static constexpr const char* kRootClip = "chatting";
    static constexpr const char* kLoadCallback = "onLoadChatting";
    static const MovieCallbackRows<ChattingDialog_cl> kCallbacks;
    // Lines wait for the movie, at most this many (the oldest goes first), and reach it in batches.
    static constexpr size_t kMostPendingLines = 101;
    static constexpr size_t kMostLinesPerFlush = 100;
    static constexpr float kFlushSeconds = 0.05f;
    // Both start the link table over.
    void Initialize() override;
    void Deinitialize() override;
    // The movie's set-up: the party wording of the channel menu.
    void OnMovieReady() override;
    // Hands the waiting lines to the movie every 0.05 s while any wait.
    void Update(float timeDelta) override;
    // At most 100 waiting lines go to the movie ("addChattingMessage"), then one "RefreshChattingMessage";
    // without the movie they keep waiting.
    void FlushMessages();
    size_t GetPendingLineCount() const { return m_pendingLines.size(); }

    // A plain line of the game (the trace lines of hits), of a kind in a colour (its style).
    void AddMessage(const std::u16string& text, int32_t, const void*, int32_t colour, int32_t kind, const void*);
    // A line of a channel in a colour with the item links it holds (at most three are kept).
    void AddMessage(const std::u16string& text, std::span<const STChatItemLinkInfo> links, int32_t channel,
                    int32_t colour);
    // A system line: the UI text with its placeholders filled by the values.
    void AddSystemMessageArgs(uint16_t textId, int32_t count, const std::u16string* values);
    void ReceiveSystemMessage(int32_t kind, int32_t style, const std::u16string& text);
    const std::vector<Line>& GetLines() const { return m_lines; }
    // Masks every word of the chat filter list (compared in upper case) with '*' in place; true when anything
    // was masked.
    static bool FilterSlang(std::u16string& text);
    // The message box that refuses a text holding a forbidden word (box -1, one button, an answer that does
    // nothing).
    static void TellForbiddenWord();

    // Chat macro 0..9 of the chat options: a slash text goes to the chat commands first; otherwise, or when no
    // command takes it, the (masked) text goes out as normal chat. Nothing for an empty macro.
    void SendMacroChat(int32_t macro) const;

    // The chat input: opens it, or leaves it when it is open.
    void ToggleChatInput();
    bool IsWriteMode() const { return m_writeMode; }
    // Selects the input channel (kWhisperChannel: a whisper) and the name a whisper goes to.
    void SetDropdownSelected(int32_t channel, const std::u16string& targetName);
    int32_t GetInputChannel() const { return m_inputChannel; }
    // The channel menus offer force chat while the local player is in a force.
    void OnForceJoined()
    {
        InvokeRoot("SetForceChannelMenu", VScaleformValueArg{true});
        m_dropdownMode = kForceWording;
    }
    void OnForceLeft()
    {
        InvokeRoot("SetForceChannelMenu", VScaleformValueArg{false});
        m_dropdownMode = kPartyWording;
    }
    // The wording of the party channel: 0 until the movie is set up, then party or force.
    static constexpr int32_t kPartyWording = 1;
    static constexpr int32_t kForceWording = 2;
    int32_t GetDropdownMode() const { return m_dropdownMode; }
    // Shows or hides the window's toggle.
    void SetChattingUseToggle(bool use) { InvokeRoot("SetChattingToggleUI", VScaleformValueArg{use}); }
    const std::u16string& GetInputTarget() const { return m_inputTarget; }
    // The character whose lines and links the window holds (0 until the play scene names one). Another
    // character empties the shown lines and the link table, so that nobody sees another character's.
    uint32_t GetOwnerCharacterId() const { return m_ownerCharacterId; }
    void TakeOverForCharacter(uint32_t characterId);
    // The movie empties its shown lines.
    void ClearChatMessage() { InvokeRoot("ClearChatMessage"); }
    // Moves the window to the chat options' saved position, kept on the screen; once placed it stays unless
    // forced (after a screen-mode change).
    void PlaceWindow(bool force);
    // The input's IME display: the candidate list of a Japanese composition, and the language button's text for
    // the input mode (0 none, 1 Korean, 2 Japanese, 3 Chinese; nothing for another mode or a missing text).
    void SetIMECandidate(bool on) { InvokeRoot("SetIMECandidate", VScaleformValueArg{on}); }
    void SetLanguageBtnText(int32_t inputMode);
    // The players a whisper can be answered to, each once, in the order they first whispered.
    void AddWhisperPartner(const std::u16string& name);
    // While the input is closed: the next partner of the list becomes the whisper's target and the input opens;
    // false when the input is open or nobody whispered yet.
    bool CycleWhisperReply();

    // ---- item links ----
    // A link record: `linkKind`, `linkFlag1` and `linkFlag2` are the link's start, size and type in its text,
    // `itemServerId` its key, `itemName` the link text on the sending path.
    using ItemLink = STChatItemLinkInfo;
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
    const ItemLink* FindLink(int64_t key) const;
    // Every record's place, type and key 0 and its sockets emptied; the ring starts over.
    void ResetLinks();
    // Removes the link tooltip shown and, with `show` and a record, shows the record's item with its sockets and
    // brooch.
    void ShowLinkTooltip(bool show, const ItemLink* link);
    // Each link whose text can be built gets the place where its text stands in the text, searched in order
    // after the span of the one before; a link whose text is not there keeps its place.
    static void LocateLinkTexts(const std::u16string& text, std::span<ItemLink> links);
    // Writes each link's text back over its span (at most its size; the rest of a longer span is emptied):
    // undoes the slang filter's masks inside links.
    static void RestoreLinkTexts(std::u16string& text, std::span<const ItemLink> links);
    // Whether the text holds a forbidden word once every link text is taken out of it.
    static bool ContainsSlangOutsideLinks(const std::u16string& text, std::span<const ItemLink> links);

private:
    // "ChattingMessageSend"(text, link array, channel): the player's line on the selected channel; a slash text
    // goes to the chat commands first.
    void _OnChattingMessageSend(const VOnExternalInterfaceCall& call);
    // "ChattingWhisperMessageSend"(target name, text, link array, number): the player's whisper.
    void _OnWhisperMessageSend(const VOnExternalInterfaceCall& call);
    // "onDropdownMenuChange"(channel).
    void _OnDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void PostLine(Line line);
    // The links of a sent text that the window knows by their keys, at most three.
    std::vector<ItemLink> LinksOf(const VScaleformValueConst& array) const;
    // "onClickChattingLink"(number, id text): the tooltip of the clicked link's item.
    void _OnClickChattingLink(const VOnExternalInterfaceCall& call);

    std::vector<Line> m_lines;
    bool m_writeMode = false;
    int32_t m_inputChannel = 0;
    std::u16string m_inputTarget;
    std::vector<std::u16string> m_whisperPartners;
    size_t m_whisperIndex = 0;
    std::array<ItemLink, kLinkCount> m_links{};
    size_t m_nextLinkSlot = 0;
    uint32_t m_ownerCharacterId = 0;
    int32_t m_dropdownMode = 0;
    std::deque<Line> m_pendingLines;
    float m_flushTimer = 0.0f;
    bool m_windowPlaced = false;
};

// The UI text as a system line of the chat dialog; nothing without the dialog.
void AddChatSystemMessage(uint16_t textId);
// A line of a chat channel in a colour; nothing without the dialog.
void AddChatLine(const std::u16string& text, int32_t channel, int32_t colour);
