#pragma once
// The program's answers to the quest manager: the in-game panel's quest notice lines, the quest journal and
// tracker, the help pop-ups, the map views' portal icons, the monsters' overhead displays and the play scene.
#include "GameClient/Manager/IQuestUiHost.h"

class QuestUiHost : public IQuestUiHost
{
public:
    static QuestUiHost& GetInstance();

    bool HasInGamePanel() const override;
    void SetQuestMainAlram(const std::u16string& text) override;
    void SetQuestSubAlram(const std::u16string& text) override;
    void ShowHelpPopupOnce(int32_t popupId) override;
    void ResetQuestJournal() override;
    void RefreshQuestTracker() override;
    void OpenQuestJournalTab(int32_t tab) override;
    bool IsPlaySceneReady() const override;
    void AddPortalMapIcon(VEventBox& portal) override;
    bool HasMonsterQuestDisplay(uint32_t monsterId) const override;
    void ShowHiddenQuest(const HiddenQuestInfo& quest) override;
    void UpdateHiddenQuest(const HiddenQuestInfo& quest) override;
    void EndHiddenQuest(uint8_t result) override;
};
