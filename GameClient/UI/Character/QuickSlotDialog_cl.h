#pragma once
// Dialog type 4 of the in-game panel (movie "hotkey"): the hot-key bar. It draws the quick-slot lists of the skill
// list (six skill keys of four decks, five record-card places, six gesture places, four item places), keeps the
// state each slot last showed (usable, cool-down ring, chain, chain ready) and the passive-skill icons, carries the
// break skill, the deck-change switch, the posture panel, the battle layout and the helper panel, and turns drops,
// removals and right-menu choices into the quick-slot requests (skills it changes in the skill list itself).
//
// Hot-key indexes: 0..23 skills (key + 6 x deck), 26..30 record cards, 31..36 gestures, 41..44 items.
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/InGame/FindDialog.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

struct tb_Buff;
struct tb_Skill;
class VUserInterfaceCard;
class VUserInterfaceItem;
class VUserInterfaceSkill;
class VUserInterfaceSocial;

class QuickSlotDialog_cl : public UIObjectOf<QuickSlotDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 4;
    static constexpr DialogSlot kSlot{{u"hotkey"}, {"OnPassive"}, DialogSlot::kAliveOnly, DialogSlot::kWithContainer};
    static constexpr int32_t kSkillKeyCount = 6;
    static constexpr int32_t kDeckCount = 4;
    static constexpr int32_t kSkillSlotCount = 24;
    static constexpr int32_t kFirstCardHotKey = 26;
    static constexpr int32_t kFirstGestureHotKey = 31;
    static constexpr int32_t kFirstItemQuickSlot = 41;
    static constexpr int32_t kCardSlotCount = 5;
    static constexpr int32_t kGestureSlotCount = 6;
    static constexpr int32_t kItemSlotCount = 4;
    // The state update runs at most this often, in seconds.
    static constexpr float kStateUpdateSeconds = 0.04f;

    static constexpr const char* kClassName = "QuickSlotDialog_cl";
    // The bar's clip, which the movie hands over with "onLoadHotkey".
    static constexpr const char* kRootClipName = "QuickSlot";
    static const MovieCallbackRows<QuickSlotDialog_cl> kCallbacks;

    QuickSlotDialog_cl();
    ~QuickSlotDialog_cl() override;
    void Deinitialize() override;
    void Update(float dt) override;
    void ClearAll() override;

    // ---- the slot map ----
    // (key, deck) of a skill index; false outside 0..23.
    static bool SplitHotKeyIndex(int32_t index, int32_t& key, int32_t& deck);
    static int32_t MakeHotKeyIndex(int32_t key, int32_t deck) { return deck <= 0 ? key : key + deck * kSkillKeyCount; }
    // Whether the list entry behind an index is not empty.
    bool IsSlotFilled(int32_t index) const;

    // ---- element look-ups: the one cached element of each kind, bound again to the index; null for an empty
    // entry, an index outside the kind's range, or (cards, gestures) without the skill window ----
    VUserInterfaceSkill* SearchSkillFromScaleformIndex(int32_t index);
    VUserInterfaceCard* SearchCardFromScaleformIndex(int32_t index);
    VUserInterfaceSocial* SearchSocialFromScaleformIndex(int32_t index);
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override;
    VUserInterfaceSlot* GetSkillSlot(int32_t index) override { return SearchSkillSlot(index); }
    VUserInterfaceSlot* GetRecordCardSlot(int32_t index) override;
    VUserInterfaceSlot* GetSocialSkillSlot(int32_t index) override;

    // ---- drawing (refreshes) ----
    void RefreshSkillSlots();
    void ClearSkillSlots();
    void RefreshSkillKey(int32_t key);
    // How often a key was redrawn with its four decks; a caller can tell whether a redraw was asked.
    int32_t GetRefreshCount(int32_t key) const;
    void ReplaceSkill(int32_t oldSkillId, int32_t newSkillId);
    void RefreshCardSlots();
    void RefreshGestureSlots();
    void RefreshItemSlots();
    int32_t GetItemRefreshCount() const { return m_itemRefreshCount; }
    int32_t GetCardRefreshCount() const { return m_cardRefreshCount; }
    int32_t GetGestureRefreshCount() const { return m_gestureRefreshCount; }
    // The key labels: key actions 13 to 27, texts 7007 and 7018, key action 11.
    void RefreshHotKeyNames() const;
    void PlayCardSlotEffect(int32_t place);
    // Puts a skill on a skill slot (0 empties it) as a drop from outside the bar would, and draws it; false
    // outside 0..23.
    bool SetSkill(int32_t index, uint32_t skillId);
    // The skill id of a skill slot; 0 for an empty slot or outside the bar.
    uint32_t GetSkillId(int32_t index) const;

    // ---- slot states and cool-downs ----
    void StartCoolTime(int32_t coolKey, int32_t totalMs, int32_t elapsedMs);
    void StartSharedCoolTime(int32_t kind, int32_t ms);
    void StartItemCoolTime(int32_t index, int32_t ms);
    // The item's cool-down starts on every item place that holds it.
    void StartItemSlotCoolTime(int32_t itemId, int32_t totalMs);
    // The skill a key shows (0: its own face skill); a key outside the bar does nothing.
    void ShowKeySkill(int32_t key, int32_t skillId);
    int32_t GetShownKeySkill(int32_t key) const;
    void ShowSkillCoolTime(int32_t index, int32_t skillId);
    void ShowCardCoolTime(int32_t index, int32_t cardItemId);
    void ShowGestureCoolTime(int32_t index, int32_t gestureId);
    void UpdateChainCoolTimes();
    bool AddPassiveIcon(const tb_Skill& row, int32_t durationMs);
    size_t GetPassiveIconCount() const { return m_passiveIcons.size(); }
    void SetItemSlotsState(bool usable);
    // Empties every item place that holds the item (the player holds none of it any more).
    void RemoveItemSlotsOf(int32_t itemId);

    // ---- modes, break skill, posture, helper panel ----
    void UpdateBreakSkill(float gauge);
    void OpenBreakUnlock(uint32_t skillId);
    void CloseBreakUnlock();
    bool IsBreakUnlockOpen() const { return m_breakUnlockOpen; }
    void ShowBreakSkillCoolTime(int32_t skillId);
    int32_t GetBreakState() const { return m_breakState; }
    void SetExSkillState(const tb_Buff& row);
    void ClearExSkillState();
    void SetOpenDeckCount(uint16_t count);
    void SetDeckChangeMode(bool on, bool onlyInMaze);
    bool IsDeckChangeMode() const { return m_deckChangeMode; }
    void UpdateBattleMode();
    void SetPostureVisible(bool show);
    void SetPostureType(bool flag);
    void UpdateAttitude(int32_t index, uint32_t skillId);
    void SetHotKeyUseToggle(bool show);
    void UpdateHelperSummonInfo() const;
    void StartHelperRecallCoolTime(int32_t totalMs, int32_t secondMs);

    // ---- drops, removal, right menu, tooltips ----
    bool DropSkill(const VUserInterfaceSkill& skill, int32_t index);
    bool DropCard(const VUserInterfaceCard* card, int32_t index);
    bool DropSocial(const VUserInterfaceSocial& social, int32_t index);
    bool DropItem(VUserInterfaceItem* item, int32_t index) override;
    bool DeleteSlotIcon(int32_t index, bool ignored);
    bool ClearSkillSlot(int32_t index);
    void OnDropSkill(VUserInterfaceSlot* skill, int32_t index) override;
    void OnDropRecordCard(VUserInterfaceSlot* card, int32_t index) override;
    void OnDropSocialSkill(VUserInterfaceSlot* social, int32_t index) override;
    bool DeleteItem(int32_t index, bool absolute) override;
    void OnRightClickSlot(int32_t index) override { OpenRightMenu(index); }
    bool OpenRightMenu(int32_t index);
    void OnRightMenuSelect(int32_t index, int32_t entry) override;
    bool ShowSlotToolTip(int32_t index) override;
    bool HideSlotToolTip(int32_t index) override;

    // The pending key press the skill list resets when the alternative rows are switched.
    uint32_t m_dwPendingKey = 0;
    uint16_t m_wPendingKeyValue = 0;

private:
    // The last values sent per slot, so that only changes reach the movie; 255 = none sent yet.
    static constexpr uint8_t kNoneSent = 255;

    // Bit 0x2 of the flag word: the bar was drawn in full once.
    static constexpr uint32_t kTextsShownBit = 0x02;

    VUserInterfaceSlot* SearchSkillSlot(int32_t index);
    // The full refresh's break-skill icon and posture panel.
    void ShowBreakSkillOnRefresh();
    void ShowPosturePanel();
    void InitHotKey(int32_t index, const std::u16string& icon, bool chain, int32_t skillId);
    void DrawSkillSlot(int32_t index, int32_t skillId);
    void DrawEmptyCardSlot(int32_t index);
    void DrawCardSlot(int32_t index, const VUserInterfaceCard& card);
    void ClearItemSlot(int32_t index);
    void OnClickBtnDec(const VOnExternalInterfaceCall& call);
    // The state update's parts.
    void UpdateSlotStates();
    void UpdateKeyStates();
    void UpdateCardStates();
    void UpdateGestureStates();
    void UpdateChainFlags();
    void UpdateChainReadiness();
    void UpdateCombatTypeChanges();
    void CheckBreakSkill();
    void ExpirePassiveIcons();
    void RemovePassiveIcon(int32_t skillId);
    void SendKeyState(int32_t index, uint8_t& last, uint8_t state);
    // The drops' requests and the test-client writes.
    void SendCardList(const std::array<int64_t, kCardSlotCount>& ids) const;
    void SendItemList(const std::array<int32_t, kItemSlotCount>& ids) const;
    void SendGestureList(const std::array<uint16_t, kGestureSlotCount>& ids) const;
    void MarkKeyChanged(int32_t key) const;
    void RefreshSkillWindowDecks() const;

    std::unique_ptr<VUserInterfaceSkill> m_skillElement;
    std::unique_ptr<VUserInterfaceCard> m_cardElement;
    std::unique_ptr<VUserInterfaceSocial> m_socialElement;
    std::unique_ptr<VUserInterfaceItem> m_itemElement;
    std::array<int32_t, kSkillKeyCount> m_aKeySkill{};
    std::array<int32_t, kSkillKeyCount> m_aRefreshCount{};
    std::array<int32_t, kItemSlotCount> m_lastItemIds{};
    int32_t m_itemRefreshCount = 0;
    int32_t m_cardRefreshCount = 0;
    int32_t m_gestureRefreshCount = 0;
    // Per-slot states of the last update.
    std::array<uint8_t, kSkillKeyCount> m_keyDisabled{};
    std::array<uint8_t, kCardSlotCount> m_cardDisabled{};
    std::array<uint8_t, kGestureSlotCount> m_gestureDisabled{};
    std::array<bool, kSkillKeyCount> m_chain{};
    std::array<bool, kSkillKeyCount> m_chainReady{};
    std::array<bool, kSkillKeyCount> m_combatTypeChange{};
    float m_updateTimer = 0.0f;
    // Passive icons: skill id -> end time (engine seconds).
    std::map<int32_t, float> m_passiveIcons;
    // Break skill, banner and deck switch.
    int32_t m_breakState = -1;
    int32_t m_breakSkillShown = 0;
    bool m_breakUnlockOpen = false;
    bool m_deckButton = false;
    bool m_deckChangeMode = false;
};
