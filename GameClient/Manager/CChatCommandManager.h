#pragma once
// The chat's slash commands: text typed into the chat that begins with "/" is offered here before it is sent.
// A command word is looked up in the chat command table (its five words, lower-cased, behind a "/"); the
// command switches the chat channel and sends a channel line, whispers, sends party, friend, block and league
// requests, plays gestures, sets profile texts, and gives operators their views and screenshots. What no command
// takes goes to the server as an operator command for an operator, and back to the caller (as chat) otherwise.
// A process-wide manager without state.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ChatRecords.h"

class CMyPlayer;
class IChatCommandView;
struct tb_ChattingCommand;

class CChatCommandManager
{
public:
    // Command ids of the table that the manager gives a meaning.
    static constexpr int32_t kNoCommand = 0;
    static constexpr int32_t kFirstGesture = 1000;
    static constexpr int32_t kStopGesture = 1999;
    // The chat window's channels.
    static constexpr int32_t kNormalChannel = 1;
    static constexpr int32_t kTradeChannel = 2;
    static constexpr int32_t kPartyChannel = 3;
    static constexpr int32_t kLeagueChannel = 4;
    static constexpr int32_t kWhisperChannel = 5;
    // The longest text a caller may pass; the rest is not read.
    static constexpr size_t kMaxTextLength = 255;
    static constexpr size_t kMaxWhisperNameLength = 20;

    using ItemLinks = std::vector<STChatItemLinkInfo>;

    virtual ~CChatCommandManager() = default;

    static CChatCommandManager& GetInstance();
    // The windows the commands reach; null leaves every command that needs one without effect.
    void SetView(IChatCommandView* view) { m_view = view; }

    // True when the text was consumed (also every refusal and every command short of its argument), false when
    // the caller is to send it as ordinary chat. Only the part before the first line break is read.
    bool ExecuteCommand(const std::u16string& text, const ItemLinks& links = {});
    // The command id of a first word ("/" included), 1999 for the built-in stop words, 0 for none; the slot of
    // the matched table word goes to `aliasSlot` (left as it is for the built-in words).
    int32_t MatchCommand(const std::u16string& word, int32_t& aliasSlot) const;
    // A line the player sends on a chat channel: trade chat, party chat (in a party or a force; otherwise the
    // chat window's wording names the refusal), league chat (in a league) or another channel's normal chat; true
    // when it went out.
    bool SendChannelLine(int32_t channel, const std::u16string& text, const ItemLinks& links);
    // A whisper of at most 255 characters to a name of at most 20; nothing (false) for an empty text.
    bool SendWhisper(const std::u16string& targetName, const std::u16string& text, const ItemLinks& links);
    // The first gesture, in key order, that the command plays and the local player may perform now; -1 for none.
    int32_t FindGestureCommand(int32_t commandId) const;

private:
    struct Command
    {
        int32_t id = kNoCommand;
        int32_t aliasSlot = -1;
        const std::u16string& text;
        std::vector<std::u16string> words;
        const ItemLinks& links;
        size_t Count() const { return words.size(); }
        const std::u16string& Name() const { return words[1]; }
        // The words from `first` on, joined by one space.
        std::u16string MessageFrom(size_t first) const;
    };
    using Effect = bool (CChatCommandManager::*)(const Command&);
    struct EffectRow
    {
        int32_t firstId;
        int32_t lastId;
        Effect effect;
    };
    static const EffectRow kEffects[];

    bool RunGesture(const Command& command);
    bool MayRun(const Command& command) const;
    bool RunEffect(const Command& command);
    bool SendAsOperatorCommand(const Command& command);

    // Each answers whether the command decided the call (true: consumed); false leaves it to the operator
    // fallback.
    bool ChannelLine(const Command& command);
    bool Whisper(const Command& command);
    bool Accept(const Command& command);
    bool OperatorCommand(const Command& command);
    bool PartyInvite(const Command& command);
    bool PartyLeave(const Command& command);
    bool FriendInvite(const Command& command);
    bool FriendDelete(const Command& command);
    bool BlockAdd(const Command& command);
    bool BlockDelete(const Command& command);
    bool ProfileNotice(const Command& command);
    bool ProfileMemo(const Command& command);
    bool ProfileDropdown(const Command& command);
    bool LeagueInvite(const Command& command);
    bool ShowInGameUI(const Command& command);
    bool FilmingCamera(const Command& command);
    bool ShowHpText(const Command& command);
    bool TargetScreenShot(const Command& command);
    void PreviewFurniture(CMyPlayer& player, int32_t itemId, const std::string& name);

    bool HasChatWindow() const;
    void OpenPopup(uint16_t popupId) const;

    IChatCommandView* m_view = nullptr;
};
