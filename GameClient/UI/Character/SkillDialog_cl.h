#pragma once
// Dialog type 3 of the in-game panel (movie "skill"): the skill window with its three tabs, the class skill tree
// with its decks, preset lines and deck bonuses, the record cards the character owns, and its gestures. Opening it
// hides the hot-key bar and closing it shows the bar again and sends the keys the window changed.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceCardInventory.h"

class VUserInterfaceSkill;
class VUserInterfaceSocial;
struct tb_Divergence;
struct tb_Skill;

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
    static constexpr int32_t kDeckKeyCount = 6;
    static constexpr int32_t kSocialEntryCount = 40;
    static constexpr int32_t kGesturePlaceCount = 6;
    // The hot-key bar's indexes of the gesture places; its deck entries are 0..23 (key + 6 x deck).
    static constexpr int32_t kFirstGestureHotKey = 31;
    // The hot-key bar's dialog type, under which the icon manager keeps the bar's icons.
    static constexpr int32_t kHotKeyBarType = 4;
    // The flag word's bits: the mouse over a slot, the class tab filled once, a tooltip shown.
    static constexpr uint32_t kMouseOverBit = 0x01;
    static constexpr uint32_t kTextsSetBit = 0x02;
    static constexpr uint32_t kTooltipShownBit = kRuntimeTooltipOpen;
    // What a walk along the next-level links of the tree's rows takes at most while the list is filled.
    static constexpr int32_t kListWalkSteps = 100;
    // Pop-ups: learning a first level or a branch, raising a level.
    static constexpr uint16_t kLearnPopup = 563;
    static constexpr uint16_t kRaisePopup = 562;

    static constexpr const char* kClassName = "SkillDialog_cl";
    // The movie hands over its root clip ("onLoadSkill") and the clips of its three tabs.
    static constexpr const char* kRootClip = "Skill";
    static constexpr const char* kLoadCallback = "onLoadSkill";
    static constexpr const char* kClassClip = "SkillClass";
    static constexpr const char* kRecordCardClip = "SkillAkashic";
    static constexpr const char* kSocialClip = "SkillSocial";
    static const MovieCallbackRows<SkillDialog_cl> kCallbacks;

    SkillDialog_cl();
    ~SkillDialog_cl() override;

    // ---- the window ----
    void Initialize() override;
    void Deinitialize() override;
    void Update(float) override {}
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;
    void OnRightClickSlot(int32_t slotIndex) override { OpenRightMenu(slotIndex); }
    VUserInterfaceSlot* GetSkillSlot(int32_t index) override;
    // True when the click did something: a deck place, a card menu, a gesture place.
    bool OpenRightMenu(int32_t index);
    // The drag look-ups of the in-game panel: a learned, slottable skill of a tree entry; the gesture of a social
    // entry. The window keeps one element of each kind and binds it again on every look-up.
    VUserInterfaceSkill* SearchSkillFromScaleformIndex(int32_t index);
    VUserInterfaceSocial* SearchSocialFromScaleformIndex(int32_t index);
    VUserInterfaceSlot* GetSocialSkillSlot(int32_t index) override;

    int32_t GetCurrentTab() const { return m_tab; }
    void SetCurrentTab(int32_t tab) { m_tab = tab; }
    // 1 while a skill-learning or sub-skill request waits for its reply: the window sends one at a time.
    int32_t GetRequestPending() const { return m_requestPending; }
    void SetRequestPending(int32_t pending) { m_requestPending = pending; }
    int32_t GetHoveredSkill() const { return m_hoveredSkill; }
    int32_t GetLearnableCount() const { return m_learnableCount; }
    uint16_t GetRemainingPoints() const { return m_remainingPoints; }
    // The keys of the tabs' slots as the key options hold them now: the class and social tabs show the skill
    // keys (key actions 13 to 18), the record-card tab the card keys (23 to 27).
    void SetKeyTexts() const;

    // ---- the class tab ----
    // The first filling: texts, points, break skills, the list, then the decks.
    void InitClassSkillTab();
    // Later fillings: points, the list, break skills, the quick menu's count, then the decks.
    void RefreshClassSkillTab();
    // The points, and every entry that holds a skill.
    void RefreshSkillPoints();
    // One entry after a reply: the waiting mark clears; a reply that opened a break skill only announces it
    // ("BreakSkillOpen"), otherwise the entry and the entry of its linked skill are redrawn.
    void RefreshSkillSlot(int32_t entry, bool breakOpened);
    void RefreshExSkill();
    void RefreshBreakSkill(int32_t index);
    // The lock text rule of an entry: the state (0 learnable, 1 locked, 2 at its highest) and the text, which
    // keeps what the caller passed when the entry is learnable.
    void GetSkillLockText(int32_t entry, int32_t& state, std::u16string& text) const;
    // The window's own copy of the player's skill points, as the skill list holds them now.
    void TakePlayerSkillPoints() { CopyPoints(); }
    // The lock rule of a sub-skill branch of a tree row: its option row and the chosen row of the entry.
    void GetSubSkillLockText(const tb_Skill& treeRow, const tb_Divergence& option, const tb_Divergence* chosen,
                             int32_t& state, std::u16string& text, bool& selectable) const;
    // The option row of a branch (0 or 1): the first row along the entry's next-level links, from its current
    // row, that names a sub-skill of the branch. A walk that meets a row naming itself, or a row it has already
    // passed, stops with the log line of its caller; null without an option.
    static const tb_Divergence* FindBranchOption(const tb_Skill& row, int32_t branch, const char* loopLog);

    // ---- decks, preset lines, deck bonuses ----
    void RefreshDeckIcons();
    void SetDeckIcon(int32_t hotKeyIndex, int32_t skillId);
    void RefreshPresetLines();
    void RefreshDeckBonus();
    // The server opened decks: the effect plays, the skill list keeps the count and the closed decks are shown.
    void SetOpenDeckCount(uint16_t count);
    const std::vector<uint16_t>& GetPresetLines() const { return m_presetLines; }
    // The gamepad section the deck area's pad button last focused.
    static int32_t GetGamepadSection() { return s_gamepadSection; }

    // ---- the social tab ----
    void InitSocialTab();
    // The local player's item gestures changed: the social tab of the panel's skill window lists them again.
    static void OnLocalPlayerGesturesChanged();
    void FillSocialList(int32_t classId);
    // The gesture of a used entry; 0 for an empty one or an index outside the list.
    uint16_t GetSocialGestureId(int32_t entry) const;
    int32_t GetSocialCount() const { return m_socialCount; }
    // The gesture places of the hot-key bar in the icon manager.
    void DrawGestureIcons() const;

    // ---- the record-card tab and the card inventory (600 places) ----
    // A new card of the item at the place (one already there is replaced and deleted, the count stays); null for a
    // place outside the inventory or an item without its record row.
    VUserInterfaceCard* AddCard(int32_t place, int32_t cardItemId);
    // Takes the card out (off the bar first when it stands there); deleted when asked, else handed back.
    std::unique_ptr<VUserInterfaceCard> RemoveCard(int32_t place, bool deleteCard);
    void ClearCardInventory();
    VUserInterfaceCard* GetCard(int32_t place) const;
    VUserInterfaceCard* FindCardByUniqueID(int64_t uniqueId) const;
    VUserInterfaceCard* FindCardByRecordID(int32_t recordId) const;
    // The place of the card at a list position; 0 outside the list or for a card without its row.
    int32_t GetCardSlotOfListIndex(int32_t listIndex) const;
    void SetCardMountedByUniqueID(bool mounted, int64_t uniqueId);
    void SetCardMounted(bool mounted, VUserInterfaceCard& card);
    // The hot-key card places; without resetOnly also the sorted list.
    void RefreshAkashicList(bool resetOnly);
    void SetCardSlotsDisabled(bool disabled) const;
    void InitAkashicTab();
    int32_t GetCardCount() const { return m_cardCount; }
    int32_t GetCardSort() const { return m_cardSort; }
    const std::vector<VUserInterfaceCard*>& GetCardList() const { return m_cardList; }
    // The card at a list position, for a drag from the tab.
    VUserInterfaceSlot* GetRecordCardSlot(int32_t listIndex) override { return SearchCardFromScaleformIndex(listIndex); }
    VUserInterfaceCard* SearchCardFromScaleformIndex(int32_t listIndex) const
    {
        return GetCard(GetCardSlotOfListIndex(listIndex));
    }
    void OnRightMenuSelect(int32_t index, int32_t entry) override;

private:
    struct SocialEntry
    {
        int32_t kind = -1;
        uint16_t gestureId = 0;
    };
    // One of the 27 value lists of "AddSkillData".
    struct BranchValues;

    // The record-card tab's parts.
    void RefreshMountedCards();
    void SortAkashicList();
    VUserInterfaceCard* CardOfListIndex(int32_t listIndex) const;
    bool OpenCardRightMenu(int32_t listIndex);
    void OnCardRightMenuSelect(int32_t listIndex, int32_t entry);
    void ConfirmCardBreak(const VUserInterfaceCard& card);
    void OnSortDropdownMenuChange(const VOnExternalInterfaceCall& call);

    // The movie's callbacks.
    void OnClickPointButton(const VOnExternalInterfaceCall& call);
    void OnInfoBtnClick(const VOnExternalInterfaceCall& call);
    void OnSubBtnClick(const VOnExternalInterfaceCall& call);
    void OnSubBtnMouseOut(const VOnExternalInterfaceCall& call);
    void OnSubBtnMouseOver(const VOnExternalInterfaceCall& call);
    void OnSkillChangeTab(const VOnExternalInterfaceCall& call);
    void OnBonusDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void OnSkillDecLineClick(const VOnExternalInterfaceCall& call);
    void OnSkillFreeSetClick(const VOnExternalInterfaceCall& call);

    // Learning: by the point button (a next level needed) or the information button.
    void RequestLearn(int32_t entry, bool needsNextRow);
    void RequestSubSkill(int32_t entry, int32_t branch);
    // The confirmation box; the request goes out and the waiting mark is set on its first button only.
    void ConfirmRequest(uint16_t popup, const std::u16string& name, int32_t cost, std::function<bool()> send);
    // The class tab's parts.
    void FillSkillList();
    void AddSkillData(int32_t entry);
    void RefreshMainSkill(int32_t entry, bool animate);
    void RefreshSubSkills(int32_t entry, bool animate);
    void DrawSkillPoints();
    void CopyPoints();
    void RefreshDecks();
    void ShowLearnableCount() const;
    // The deck area's edits.
    void ApplyPresetLine(int32_t line, int32_t key);
    void ClearDeckKey(int32_t key);
    bool PutHoveredSkillInDeck(int32_t index);
    void MarkKeyChanged(int32_t key);
    // The bonus rows of a tier in walk order, each with its position among its tier's rows.
    static std::vector<std::pair<uint16_t, int32_t>> BonusRowsOfTier(int32_t tier);
    bool PutGestureOnBar(int32_t entry);
    int32_t CountLearnable() const;

    static int32_t s_gamepadSection;

    int32_t m_tab = kTabSkills;
    int32_t m_requestPending = 0;
    uint16_t m_remainingPoints = 0;
    uint16_t m_totalPoints = 0;
    uint16_t m_level = 0;
    int32_t m_hoveredSkill = 0;
    int32_t m_learnableCount = 0;
    std::unique_ptr<VUserInterfaceSkill> m_skillElement;
    std::unique_ptr<VUserInterfaceSocial> m_socialElement;
    std::array<SocialEntry, kSocialEntryCount> m_social{};
    int32_t m_socialCount = 0;
    // tb_PreSet ids of the player's class, in table order.
    std::vector<uint16_t> m_presetLines;
    VUserInterfaceCardInventory m_cardInventory;
    std::vector<VUserInterfaceCard*> m_cardList;
    int32_t m_cardCount = 0;
    int32_t m_cardSort = 0;
};
