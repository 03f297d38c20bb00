#pragma once
// The notice lines of the game container: server notices, quest alarms, the tutorial, casual-raid, zone and maze
// notices, the ether and jackpot notices of drops, subtitles, the notice pop-ups' strip, the booster time texts and the container's notice link. They are
// functions of the in-game panel's movie, found through the panel.
#include <cstdint>
#include <string>
#include <vector>

class InGamePanel_cl;
class VOnExternalInterfaceCall;
struct SoulMetryInfo;

class InGameNotices
{
public:
    // Notice lines in a colour ("RRGGBB", empty for the default); nothing for no lines.
    static void SetNotics(const InGamePanel_cl& panel, const std::u16string& colour,
                          const std::vector<std::u16string>& lines);
    static void NoticeMessage(const InGamePanel_cl& panel, const std::u16string& text);
    // Nothing when the UI text does not exist.
    static void NoticeMessage(const InGamePanel_cl& panel, uint16_t textId);
    // A server notice: one chat line without the ";" separators, and notice lines (on channels 11 and 12 each
    // separated word is a line).
    static void ShowServerNotice(const InGamePanel_cl& panel, int32_t kind, const std::u16string& text,
                                 const std::u16string& colour);
    // A system line of the chat window by UI text id; an id a UI text cannot have (outside 1 to 65535) is named in
    // the log instead of being cut to another text's.
    static void AddSystemChatMessage(const InGamePanel_cl& panel, int32_t textId);
    // The quest line's main alarm (quests, and accepted, completed and timed-out missions and the new day), and
    // its short alarm under the quest list.
    static void SetQuestMainAlram(const InGamePanel_cl& panel, const std::u16string& text);
    static void SetQuestSubAlram(const InGamePanel_cl& panel, const std::u16string& text);
    // The signal of a collection that gained a part: its id, the parts collected and its part count.
    static void ShowGetSoulmetrySignal(const InGamePanel_cl& panel, const SoulMetryInfo& collection, int32_t valueA,
                                       int32_t valueB);
    // The casual-raid notice, shown for the seconds given ("SetCasualraidNotics"); the panel counts them down.
    static void SetCasualraidNotics(InGamePanel_cl& panel, const std::u16string& text, float seconds);
    // The tutorial's notice line ("SetTutorialNotics", "DeleteTutorialNotics").
    static void SetTutorialNotics(const InGamePanel_cl& panel, const std::u16string& text);
    static void DeleteTutorialNotics(const InGamePanel_cl& panel);
    // The name of the zone the player has walked into ("SetZoneNameNotics"); nothing for an id without a text.
    static void SetZoneNameNotics(const InGamePanel_cl& panel, uint16_t textId);
    // The maze notices of the warlord's end and of the unity battle: its start count, its point notice and the
    // two running points.
    static void SetWarlordEndNotics(const InGamePanel_cl& panel, const std::u16string& text, int32_t kind);
    static void SetUnityStartNotics(const InGamePanel_cl& panel, int32_t count);
    static void SetUnityPointNotics(const InGamePanel_cl& panel, const std::u16string& first,
                                    const std::u16string& second);
    static void SetUpdateUnityPoint(const InGamePanel_cl& panel, int32_t first, int32_t second);
    // The notice pop-ups' strip on the container.
    static void SetPopupNoticeVisible(const InGamePanel_cl& panel, bool visible);
    static void AddPopupNotice(const InGamePanel_cl& panel, const std::u16string& first, const std::u16string& second);
    // A subtitle line for the seconds given; nothing for a time of 0 or less or the number -1.
    static void SetSubtitle(const InGamePanel_cl& panel, int32_t number, const std::u16string& text, float seconds);
    // The running ether total over the screen point where it was picked up ("SetEtherInfo").
    static void SetEtherInfo(const InGamePanel_cl& panel, int32_t total, float x, float y);
    // The jackpot notice of a drop (kind 0 money, 1 ether) with the grade the movie reads ("SetJackPotInfo").
    static void SetJackPotInfo(const InGamePanel_cl& panel, int32_t kind, int32_t grade);
    // The remaining time of a booster as shown: hours, else minutes, else seconds; `shownValue` is the number.
    static std::u16string BoosterTimeText(int64_t secondsLeft, int32_t& shownValue);

    // The container's movie callbacks: the player closed the notice pictures; a notice link goes only to the
    // platform's web opener, as one absolute web address.
    static void OnCloseInGameNoticePopup(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnClickInGameNoticeLink(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
};
