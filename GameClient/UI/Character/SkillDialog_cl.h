#pragma once
// Dialog type 3 of the in-game panel (movie "skill"). What is built of it yet: the class tab's redraws that the
// server's skill-tree messages ask for (the whole tree, one entry, the points, the number of open decks), passed
// on to the "SkillClass" clip; the window itself grows with its feature.
#include <array>
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class SkillDialog_cl : public UIObjectOf<SkillDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 3;
    static constexpr DialogSlot kSlot{{u"skill"},
                                      {"SkillClass", "SkillAkashic", "SkillSocial"},
                                      DialogSlot::kDialogModalFlags,
                                      DialogSlot::kWithContainer};

    // Tabs and the slot counts the icon drags read.
    static constexpr int32_t kTabSkills = 1;
    static constexpr int32_t kTabRecordCards = 2;
    static constexpr int32_t kTabSocial = 3;
    static constexpr int32_t kSkillSlotCount = 40;
    static constexpr int32_t kRecordCardSlotCount = 600;
    static constexpr int32_t kDeckCount = 4;

    static constexpr const char* kClassName = "SkillDialog_cl";
    // The movie hands over its root clip ("onLoadSkill") and the clips of its three tabs.
    static constexpr const char* kRootClip = "Skill";
    static constexpr const char* kLoadCallback = "onLoadSkill";
    static constexpr const char* kClassClip = "SkillClass";
    static constexpr const char* kRecordCardClip = "SkillAkashic";
    static constexpr const char* kSocialClip = "SkillSocial";
    static const MovieCallbackRows<SkillDialog_cl> kCallbacks;

    int32_t GetCurrentTab() const { return m_tab; }
    void SetCurrentTab(int32_t tab) { m_tab = tab; }
    virtual VUserInterfaceSlot* GetSocialSkillSlot(int32_t index) { return nullptr; }
    // 1 while a skill-learning or sub-skill request waits for its reply: the window sends one at a time.
    int32_t GetRequestPending() const { return m_requestPending; }
    void SetRequestPending(int32_t pending) { m_requestPending = pending; }

    // The whole tree again ("ResetClassSkill", one "AddSkillData" per entry, "ApplySkillDataList") and the points.
    void RefreshClassSkillTab();
    // The points, and every entry that holds a skill.
    void RefreshSkillPoints();
    // One entry after a reply: the waiting mark clears; a reply that opened a break skill only announces it
    // ("BreakSkillOpen"), otherwise the entry's level is redrawn ("SetMainSkillCount"). An entry outside the
    // tree redraws nothing.
    void RefreshSkillSlot(int32_t entry, bool breakOpened);
    // The server opened decks: the effect plays, the skill list keeps the count and the closed decks are shown.
    void SetOpenDeckCount(uint16_t count);
    // The keys of the tabs' slots as the key options hold them now: the class and social tabs show the skill
    // keys (key actions 13 to 18), the record-card tab the card keys (23 to 27).
    void SetKeyTexts() const;

    // The record cards of the window, by card slot: the card, its variant, the value the quick slots copy, and
    // whether it stands on the quick-slot bar.
    struct RecordCard
    {
        int32_t cardId = 0;
        int32_t variant = 0;
        int32_t value = 0;
        bool slotted = false;
    };
    // Places the card in its slot when the card table has it, replacing what the slot held; a new card raises
    // the count. False for a slot outside the window or a card without its row.
    bool SetCard(int32_t cardSlot, int32_t cardId);
    void ClearCards();
    // Takes the card out of its slot (off the bar first); a slot without a card removes nothing.
    void RemoveCard(int32_t cardSlot, bool deleteCard);
    const RecordCard* FindCard(int32_t cardId, int32_t variant) const;
    const RecordCard* GetCard(int32_t cardSlot) const;
    // The slot of the card that the record-card item of this id put there, whatever its variant; null for none.
    const RecordCard* FindSlotByItemId(int32_t itemId) const;
    // Marks the card as on the quick-slot bar (1) or off it (0); nothing when the window does not hold it.
    void SetCardSlotted(int32_t flag, int32_t cardId, int32_t variant);
    int32_t GetCardCount() const { return m_cardCount; }
    // Draws the record-card tab again; counted.
    void RefreshCardTab();
    int32_t GetCardTabRefreshCount() const { return m_cardTabRefreshCount; }

private:
    RecordCard* FindCardEntry(int32_t cardId, int32_t variant);
    void DrawSkillPoints();
    void AddSkillData(int32_t entry);

    int32_t m_tab = kTabSkills;
    int32_t m_requestPending = 0;
    std::array<RecordCard, kRecordCardSlotCount> m_cards{};
    int32_t m_cardCount = 0;
    int32_t m_cardTabRefreshCount = 0;
};
