#pragma once
// Dialog type 4 of the in-game panel (movie "hotkey"): the quick-slot bar. What is built of it yet: its 24
// skill slots (a skill placed on a slot is drawn in the icon manager, and a skill dragged from one slot to
// another trades places with what was there), and what the skill list tells it to draw (the skill each key
// shows, the cool-times by key and the shared cool-time of each kind), passed on to its movie.
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"

#include <array>
#include <cstdint>
#include <map>

struct tb_Buff;
struct tb_Skill;

class QuickSlotDialog_cl : public UIObjectOf<QuickSlotDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 4;
    static constexpr DialogSlot kSlot{{u"hotkey"}, {"OnPassive"}, DialogSlot::kAliveOnly, DialogSlot::kWithContainer};
    static constexpr int32_t kSkillKeyCount = 6;
    static constexpr int32_t kSkillSlotCount = 24;

    // A cool-time as the bar draws it: its length and how much of it had run when it was given.
    struct CoolTimeShown
    {
        int32_t nTotalMs = 0;
        int32_t nElapsedMs = 0;
        bool operator==(const CoolTimeShown&) const = default;
    };

    static constexpr const char* kClassName = "QuickSlotDialog_cl";
    static const MovieCallbackRows<QuickSlotDialog_cl> kCallbacks;
    // The movie hands over the bar's clip ("onLoadHotkey", the root clip "QuickSlot") and the passive-skill
    // icons' clip ("onLoadPassive", "OnPassive") once loaded.
    // Shows or hides the bar's hot-key toggle.
    void SetHotKeyUseToggle(bool use) { InvokeRoot("SetHotKeyToggleUI", VScaleformValueArg{use}); }
    // The key labels of the bar ("SetHotKeyName"): the keys of the skill and record-card slots (key actions 13
    // to 27), the two fixed labels and the break skill's key (action 11), as the key options hold them now.
    void RefreshHotKeyNames() const;
    // The helper panel: the helper the summon key calls next (its icon and the summon key) with the first own
    // helper's cool-down, and the recall button when a support helper is the player's; only once the bar's clip
    // exists.
    void UpdateHelperSummonInfo() const;
    // The supporters' recall cool-down on the bar, in milliseconds.
    void StartHelperRecallCoolTime(int32_t totalMs, int32_t leftMs)
    {
        InvokeRoot("HelperRecallCoolTimeStart", VScaleformValueArg{totalMs, leftMs});
    }

    // The break gauge as the local player's stat 16 gives it (shown as a whole number).
    void UpdateBreakSkill(float gauge) { InvokeRoot("SetBreakGage", VScaleformValueArg{static_cast<int32_t>(gauge)}); }

    // The banner of a newly filled special skill slot: the skill's icon, the key that uses it and the slot's
    // text. Only while the panel's dialogs are loaded; the close takes down an open banner only.
    void OpenBreakUnlock(uint32_t skillId);
    void CloseBreakUnlock();
    bool IsBreakUnlockOpen() const { return m_breakUnlockOpen; }

    // The extra skill that a buff of effect type 33 grants: shown with the buff's time, the skill's name and icon
    // while the skill has a row and the player holds it; otherwise shown as none.
    void SetExSkillState(const tb_Buff& row);
    void ClearExSkillState();
    // The stance mark of a skill key (0..5): 0 for a skill without the attitude flag (or without a local
    // player), else 2 in stance 1 and 1 in any other.
    void UpdateAttitude(int32_t key, uint32_t skillId);
    // The bar's mode ("SetMode"): whether the player is in a maze and whether it is in the battle pose.
    void UpdateBattleMode();

    // The skill a key (0..5) shows; 0 shows the key's own skill; a key outside the bar does nothing.
    void ShowKeySkill(int32_t key, int32_t skillId);
    int32_t GetShownKeySkill(int32_t key) const;
    // Redraws the four entries of one key; counted so that a caller can tell whether a redraw was asked.
    void RefreshSkillKey(int32_t key);
    int32_t GetRefreshCount(int32_t key) const;
    // Redraws every skill key from the skill list's rows.
    void RefreshSkillSlots();
    // The new skill stands wherever the old one stood in the quick-slot rows; each key that held it redraws.
    void ReplaceSkill(int32_t oldSkillId, int32_t newSkillId);
    // The decks the server opened: the bar greys out the others ("SetDecDisabled").
    void SetOpenDeckCount(uint16_t count);
    // Redraws the six gesture slots from the skill list's gesture slot table.
    void RefreshGestureSlots();
    int32_t GetGestureRefreshCount() const { return m_gestureRefreshCount; }
    // The card quick slots (UI slots 26 to 30) and the item quick slots, as the server keeps them.
    static constexpr int32_t kCardSlotCount = 5;
    static constexpr int32_t kItemSlotCount = 4;
    struct CardEntry
    {
        int32_t cardId = 0;
        int32_t variant = 0;
        int32_t value = 0;
        bool operator==(const CardEntry&) const = default;
    };
    struct ItemEntry
    {
        int64_t serverId = 0;
        int32_t itemId = 0;
        bool operator==(const ItemEntry&) const = default;
    };
    std::array<CardEntry, kCardSlotCount>& GetCardTable() { return m_cardTable; }
    std::array<ItemEntry, kItemSlotCount>& GetItemTable() { return m_itemTable; }
    // Redraws the card slots from the card table; the skill window marks the cards it holds as on the bar.
    void RefreshCardSlots();
    int32_t GetCardRefreshCount() const { return m_cardRefreshCount; }
    // Redraws the item slots from the inventory after an item message changed it.
    void RefreshItemSlots() { ++m_itemRefreshCount; }
    int32_t GetItemRefreshCount() const { return m_itemRefreshCount; }
    // The item quick slots are numbered from 41 among the bar's slots.
    static constexpr int32_t kFirstItemQuickSlot = 41;
    // Empties every item quick slot that holds the item (the player no longer has any of it).
    void RemoveItemSlotsOf(int32_t itemId);
    // The item's cool-down, in milliseconds, starts on every item quick slot that holds it.
    void StartItemSlotCoolTime(int32_t itemId, int32_t totalMs);
    // The cool-down an item quick slot (41 to 44) shows; none for another slot number.
    CoolTimeShown GetItemSlotCoolTime(int32_t quickSlot) const;
    // Starts the cool-time display of the slots whose cool-time key matches.
    void SetCoolTime(int32_t coolKey, int32_t totalMs, int32_t elapsedMs);
    const CoolTimeShown* FindCoolTime(int32_t coolKey) const;
    // The shared cool-time of kind 0 (skills), 1 (record cards) or 2 (gestures).
    void SetSharedCoolTime(int32_t kind, int32_t ms);
    int32_t GetSharedCoolTime(int32_t kind) const;
    // A skill's cool-time on its skill-window entry.
    void ShowSkillCoolTime(const tb_Skill& row, float ms);

    // The pending key press the skill list resets when the alternative rows are switched.
    uint32_t m_dwPendingKey = 0;
    uint16_t m_wPendingKeyValue = 0;
    bool m_breakUnlockOpen = false;

    // Puts a skill on a slot (0 empties it) and draws the slot; false outside the bar.
    bool SetSkill(int32_t index, uint32_t skillId);
    // 0 for an empty slot or outside the bar.
    uint32_t GetSkillId(int32_t index) const;
    // The skill slot, or null when it holds no skill.
    VUserInterfaceSlot* GetSkillSlot(int32_t index) override;
    void OnDropSkill(VUserInterfaceSlot* skill, int32_t targetSlot) override;

private:

    int32_t IndexOf(const VUserInterfaceSlot* slot) const;

    std::array<VUserInterfaceSkill, kSkillSlotCount> m_skills{};
    std::array<uint32_t, kSkillSlotCount> m_skillIds{};
    std::array<int32_t, kSkillKeyCount> m_aKeySkill{};
    std::array<int32_t, kSkillKeyCount> m_aRefreshCount{};
    int32_t m_gestureRefreshCount = 0;
    int32_t m_itemRefreshCount = 0;
    int32_t m_cardRefreshCount = 0;
    std::array<CardEntry, kCardSlotCount> m_cardTable{};
    std::array<ItemEntry, kItemSlotCount> m_itemTable{};
    std::array<CoolTimeShown, kItemSlotCount> m_itemCoolTimes{};
    std::map<int32_t, CoolTimeShown> m_mapCoolTime;
    std::array<int32_t, 3> m_aSharedCoolTime{};
};
