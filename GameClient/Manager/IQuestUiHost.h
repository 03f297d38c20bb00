#pragma once
// What the quest manager asks of the layers above it: the in-game panel's two quest notice lines, the quest
// journal and tracker, help pop-ups, the portal icons of the map views, the monsters' overhead displays and
// whether the play scene is ready. Start-up hands the program's answer to the quest manager.
#include <cstdint>
#include <string>

class VEventBox;
struct HiddenQuestInfo;

class IQuestUiHost
{
public:
    virtual ~IQuestUiHost() = default;

    virtual bool HasInGamePanel() const = 0;
    virtual void SetQuestMainAlram(const std::u16string& text) = 0;
    virtual void SetQuestSubAlram(const std::u16string& text) = 0;
    virtual void ShowHelpPopupOnce(int32_t popupId) = 0;
    // The journal, when it exists, empties its contents.
    virtual void ResetQuestJournal() = 0;
    // The tracker, when it exists, is drawn again from the quest model.
    virtual void RefreshQuestTracker() = 0;
    // The journal opens (when it is not shown) on the tab.
    virtual void OpenQuestJournalTab(int32_t tab) = 0;
    // Whether the current scene is the play scene and it reports itself ready.
    virtual bool IsPlaySceneReady() const = 0;
    virtual void AddPortalMapIcon(VEventBox& portal) = 0;
    // Whether the panel already lists a monster's overhead display of the quest kind.
    virtual bool HasMonsterQuestDisplay(uint32_t monsterId) const = 0;
    // The panel's hidden-quest effect opens and the tracker shows the hidden quest; help pop-up once.
    virtual void ShowHiddenQuest(const HiddenQuestInfo& quest) = 0;
    virtual void UpdateHiddenQuest(const HiddenQuestInfo& quest) = 0;
    virtual void EndHiddenQuest(uint8_t result) = 0;
};
