#pragma once
// The local player's skill book and combat bookkeeping: the learned skills in the skill tree and the special
// slots, the passive values they grant, the quick-slot rows, cards, gestures and items, the skill points, the
// running cool-times, the skill navigation and the delayed trap, summon and trap-hit work. One object for the
// whole process; the dialogs and the message handlers read and write its members directly.
#include "GameClient/Action/SkillListRecords.h"
#include "GameClient/Action/SkillTreeSlot.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CMover;
class CMoverEx;
class InGamePanel_cl;
struct tb_Aura;
struct tb_Skill;
struct tagATTACK_AREA;
class hkvVec3;

class CMySkillList
{
public:
    static constexpr int32_t kSkillSlotCount = 6;
    static constexpr int32_t kTreeSlotCount = 40;
    static constexpr int32_t kSpecialSlotCount = 3;
    static constexpr int32_t kPassiveTypeCount = 20;
    static constexpr int32_t kPassiveStatCount = 77;
    // tb_Skill slot kinds with a meaning here.
    static constexpr uint8_t kSlotKindSpecialA = 4;
    static constexpr uint8_t kSlotKindSpecialB = 5;
    static constexpr uint8_t kSlotKindListed = 9;
    // The passive type whose buff grants stat values.
    static constexpr uint8_t kPassiveTypeStatBuff = 13;

    // What CheckLearnSkill answers for the skill dialog.
    enum eLearnCheck : int32_t
    {
        eLEARN_ROW_MISSING = 0,
        eLEARN_LEVEL_TOO_LOW = 1,
        eLEARN_ADVANCE_TOO_LOW = 2,
        eLEARN_TOO_FEW_SPENT = 3,
        eLEARN_NOT_ENOUGH_POINTS = 4,
        eLEARN_PREREQUISITE_MISSING = 5,
        eLEARN_AT_MAX_LEVEL = 6,
        eLEARN_LEARNABLE = 7,
    };

    // A quick-slot row's four skill ids as the skill window left them, and whether the server has yet to hear of
    // it: the quick-slot skill rows with their changed flags.
    struct PendingSkillSlot
    {
        std::array<int32_t, 4> entries{};
        bool changed = false;
    };
    struct QuickCard
    {
        int64_t nCardId = 0;
        int32_t nValue = 0;
    };
    struct QuickItem
    {
        int64_t nSerial = 0;
        int32_t nItemId = 0;
    };
    using SkillRows = std::array<std::array<int32_t, 4>, kSkillSlotCount>;

    CMySkillList();
    virtual ~CMySkillList();
    CMySkillList(const CMySkillList&) = delete;
    CMySkillList& operator=(const CMySkillList&) = delete;

    static CMySkillList& GetInstance();

    // The stat a buff value kind changes and whether it changes it in percent; index -1 for none.
    struct StatOfKind
    {
        int32_t index = -1;
        bool percent = false;
        bool operator==(const StatOfKind&) const = default;
    };
    static StatOfKind GetStatOfValueKind(int32_t kind);
    // The attack area of a skill trigger's area parameters at the attacker's position: shape 0 is a circle whose
    // centre lies at the offset (first two values, turned by the yaw) with the radius and height band of the
    // third and fourth values.
    static tagATTACK_AREA CalcAttackOffset(const CMover& attacker, const hkvVec3& position, float yaw, int32_t shape,
                                           const std::array<int32_t, 6>& area);

    // ---- life ----
    // Binds the list to the play scene's panel (null outside play).
    void SetInGamePanel(InGamePanel_cl* panel);
    // Before the server's whole skill list is applied: every slot reset, the rows and passive levels cleared, the
    // spent points made the owned ones and the kind-9 list emptied.
    void Reset();
    // A character is about to go: pending traps and summons of it stay but lose it, its trap hits are dropped.
    void ForgetMover(const CMover* mover);
    // Drops all pending work (traps, summons and trap hits) and the skill animation set.
    void ReleaseAll();
    // Shutdown's name for ReleaseAll.
    void Release() { ReleaseAll(); }

    // ---- the tree and learning ----
    // Records a learned skill; its slot index (a special slot's index for slot kinds 4 and 5) or -1.
    int32_t LearnSkill(int32_t skillId);
    int32_t LearnSpecialSkill(int32_t skillId);
    void ForgetSkill(int32_t skillId);
    // Asks the quick-slot bar to show its special-skill notice for skills of slot kinds 4 and 5.
    void NotifySpecialSkill(int32_t skillId);
    void PostSpecialSkillNotice(int32_t skillId);
    // Stores the variant chosen for the skill's line and applies its passive stats; the slot index or -1.
    int32_t SetSkillSlotValue(int32_t skillId, int32_t divergenceId);
    int32_t GetSlotIndexByDivide(int32_t divideId) const;
    int32_t GetSkillSlotIndex(int32_t skillId) const;
    // Fills the empty tree slots of one class (after every list or change message and at start-up).
    void InitSkillTree(int32_t classId);
    bool CanLearn(int32_t skillId) const;
    int32_t CheckLearnSkill(int32_t slotIndex) const;
    bool IsSlotOpen(int32_t slotIndex) const;
    // The character level the slot's next level (its first when unlearned) needs; 255 when a row is missing.
    int32_t GetSlotReqLevel(int32_t slotIndex) const;
    SkillTreeSlot* FindSlotBySkillId(int32_t skillId);
    SkillTreeSlot* FindTreeSlotByDivide(int32_t divideId);

    // ---- quick-slot rows as the senders report them ----
    std::array<PendingSkillSlot, kSkillSlotCount>& GetPendingSkillSlots() { return m_pendingSlots; }
    // Moves the row's set entries (above 0) to its front, keeping their order; false for a row out of range.
    bool CompactSkillSlot(int32_t slot);

    // The tree slot at an index given by a table, the server or a dialog; null (and one log line) outside 0..39.
    SkillTreeSlot* GetTreeSlot(int32_t slotIndex);
    const SkillTreeSlot* GetTreeSlot(int32_t slotIndex) const;
    uint8_t GetPassiveLevel(int32_t passiveType) const;
    int32_t GetPassiveStat(int32_t statType) const;

    // The local simulation's roll of a buff against the target's resistance; a buff that passes is applied at
    // once or, when it lasts, queued on the target as a delayed buff action.
    static void CalcBuffResist(CMoverEx& target, uint16_t buffId, uint32_t casterId);
    // One tick of an aura in the local simulation: its buff on the owner itself (target mode 1) or on every
    // character of the target mode within its range, the owner as caster.
    static void ApplyAura(CMoverEx& owner, const tb_Aura& aura);

    // ---- the members the dialogs and handlers use directly ----
    std::array<SkillTreeSlot, kSpecialSlotCount> m_aSpecialSlot{};
    std::array<SkillTreeSlot, kTreeSlotCount> m_aSkillTreeSlot{};
    std::array<uint8_t, kPassiveTypeCount> m_aPassiveLevel{};
    std::array<int32_t, kPassiveStatCount> m_aPassiveStat{};
    SkillRows m_aQuickSkillSaved{};
    SkillRows m_aQuickSkillAlt{};
    std::array<QuickCard, 5> m_aQuickCard{};
    std::array<uint16_t, 6> m_aGestureSlot{};
    std::array<QuickItem, 4> m_aQuickItem{};
    uint16_t m_nUsedSkillPoint = 0;
    uint16_t m_nTotalSkillPoint = 0;
    uint16_t m_nSkillExtValue = 0;
    std::array<float, 4> m_afSharedCoolEnd{};
    std::map<int32_t, CoolTimeEntry> m_mapSkillCoolTime;
    std::map<int32_t, CoolTimeEntry> m_mapItemCoolTime;
    float m_fGroundPickTime = 0.0f;
    float m_fGroundPickValue = 0.0f;
    hkvVec3 m_vGroundPick{0.0f, 0.0f, 0.0f};
    std::vector<std::unique_ptr<PendingTrapJudgment>> m_vecPendingTrap;
    std::vector<std::unique_ptr<PendingSummon>> m_vecPendingSummon;
    std::vector<std::unique_ptr<PendingTrapHit>> m_vecPendingTrapHit;
    std::vector<int32_t> m_vecKind9Skill;
    InGamePanel_cl* m_pInGamePanel = nullptr;
    int32_t m_bCoolTimeOff = 0;
    int32_t m_nNaviRow = -1;
    std::array<int32_t, 4> m_aNaviSkill{};
    int32_t m_nNaviStep = 0;
    std::array<int32_t, kSkillSlotCount> m_aLastRowSkill{};
    uint8_t m_bQuickAltMode = 0;
    uint8_t m_bDelayedProjectile = 1;
    uint8_t m_bFireDelayedProjectile = 1;

private:
    // Adds the id to the kind-9 list unless it is there.
    void AddKind9Skill(int32_t skillId);
    // The special slot a skill row of slot kind 4 or 5 goes to; -1 for other rows.
    static int32_t SpecialSlotIndex(const tb_Skill& row);
    // Writes the used stat pairs of a buff into the passive stats.
    void ApplyPassiveStats(uint16_t buffId);
    void SetPassiveLevel(uint8_t passiveType, uint8_t level);
    // The tree slot of the skill's line (through its row and divide row), or null.
    const SkillTreeSlot* FindLineSlot(uint32_t skillId) const;
    bool IsPrerequisiteMissing(const tb_Skill& row) const;

    // The quick-slot skill rows (m_aQuickSkill) with their changed flags (m_abQuickRowDirty).
    std::array<PendingSkillSlot, kSkillSlotCount> m_pendingSlots{};
};
