#pragma once
// Dialog type 55 of the in-game panel (movie "leaguewindow"): the league window with the parts that follow the
// league's progress. Beside the base window it draws the level, experience and funds of the header, the emblem,
// the learned league skills and the league records, and in the master pop-up the skill-learning page and the
// emblem page. The league manager and the handlers only set refresh bits; while the window is open each update
// serves the pending ones in a fixed order, so that many changes of one kind cost one redraw. It also tells of a
// new league level and gives the league inventory the level's slots.
#include <cstdint>

#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

class LeagueInfoDialogEx_cl : public UIObjectOf<LeagueInfoDialogEx_cl, LeagueInfoDialog_cl>
{
public:
    static constexpr const char* kClassName = "LeagueInfoDialogEx_cl";
    static constexpr UpdatesOnlyWhileOpen<LeagueInfoDialogEx_cl> kUpdatesOnlyWhileOpen{};
    static constexpr int32_t kDialogType = 55;
    static constexpr DialogSlot kSlot{
        {u"leaguewindow"}, {"LeagueMasterPopup"}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static const MovieCallbackRows<LeagueInfoDialogEx_cl> kCallbacks;
    // The refresh bits beside the base's (experience 0x01, funds 0x02, emblem 0x08): the level, the skills and
    // the records.
    static constexpr uint32_t kRefreshLevel = 0x04;
    static constexpr uint32_t kRefreshSkills = 0x10;
    static constexpr uint32_t kRefreshRecords = 0x20;
    // The league skill slot whose learning opens the emblem.
    static constexpr int32_t kEmblemSkillSlot = 2;
    // The item type of the card-change item.
    static constexpr uint8_t kCardChangeItemType = 98;

    void Open(VTypedObject* argument) override;
    void Update(float timeDelta) override;
    void RefreshMasterPopup() override;

    // The league reached a new level: the chat tells of it, the league inventory takes the level's slots and the
    // level-dependent parts of the window are redrawn.
    void OnLeagueLevelUp();

    // The player's picks on the emblem page (mark ids; 0 none).
    uint32_t GetSelectedSymbol() const { return m_selectedSymbol; }
    uint32_t GetSelectedBackground() const { return m_selectedBackground; }
    void OnSelectSymbol(uint32_t markId) { m_selectedSymbol = markId; }
    void OnSelectBackground(uint32_t markId) { m_selectedBackground = markId; }
    // The picked symbol and background become the league's card, after a confirmation; the first card is free,
    // a later change takes a card-change item.
    void OnClickEmblemApply();
    // Learning, or raising, the league skill of a slot after its confirmation.
    void OnClickAddSkill(int32_t slot);

private:
    void _OnClickAddSkill(const VOnExternalInterfaceCall& call);
    void _OnClickEmblemApply(const VOnExternalInterfaceCall&) { OnClickEmblemApply(); }
    void _OnSelectSymbol(const VOnExternalInterfaceCall& call);
    void _OnSelectBackground(const VOnExternalInterfaceCall& call);
    void _OnOverSkill(const VOnExternalInterfaceCall& call);
    void _OnOutSkill(const VOnExternalInterfaceCall&) { CloseToolTip(); }

    void ServeRefreshBits();
    void RefreshExp();
    void RefreshFunds();
    void RefreshLevel();
    void RefreshSkillPoint() const;
    void RefreshEmblem();
    void InitLeagueSkillInfo();
    void FillMasterSkillLists() const;
    void FillEmblemLists() const;
    void RefreshRecordList();
    void SetMasterPopupTexts() const;

    float m_refreshTimer = 0.0f;
    uint32_t m_selectedSymbol = 0;
    uint32_t m_selectedBackground = 0;
};
