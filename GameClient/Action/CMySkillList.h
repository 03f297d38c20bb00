#pragma once
// The local player's skill book and combat bookkeeping: the learned skills in the skill tree and the special
// slots, the passive values they grant, the quick-slot rows, cards, gestures and items, the skill points, the
// running cool-times, the skill navigation and the delayed trap, summon and trap-hit work. One object for the
// whole process; the dialogs and the message handlers read and write its members directly.
#include "GameClient/Action/SkillListRecords.h"
#include "GameClient/Action/SkillTreeSlot.h"
#include "Platform/Engine/VisAnimSequenceSet_cl.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AttackJudgmentTrigger;
class ChainLightning;
class CMover;
class CMoverEx;
class FlareHole_cl;
class GameProjectile;
class CPlayer;
class InGamePanel_cl;
class QuickSlotDialog_cl;
class SkillNaviUI_cl;
class SkillWorldView;
class SummonMonsterTrigger;
struct HitResult;
struct tb_Akashic_Records;
struct tb_Gesture;
struct tb_Item;
struct tb_Aura;
struct tb_Skill;
struct tagATTACK_AREA;
class hkvVec3;

class CMySkillList
{
public:
    static constexpr int32_t kSkillSlotCount = 6;
    // The hot-key bar's card, gesture and item places.
    static constexpr int32_t kQuickCardCount = 5;
    static constexpr int32_t kQuickGestureCount = 6;
    static constexpr int32_t kQuickItemCount = 4;
    static constexpr int32_t kTreeSlotCount = 40;
    static constexpr int32_t kSpecialSlotCount = 3;
    static constexpr int32_t kPassiveTypeCount = 20;
    static constexpr int32_t kPassiveStatCount = 77;
    // tb_Skill slot kinds with a meaning here.
    // A skill of the tree that the decks take.
    static constexpr uint8_t kSlotKindTree = 2;
    static constexpr uint8_t kSlotKindSpecialA = 4;
    static constexpr uint8_t kSlotKindSpecialB = 5;
    static constexpr uint8_t kSlotKindListed = 9;
    // The passive type whose buff grants stat values.
    static constexpr uint8_t kPassiveTypeStatBuff = 13;
    // Seconds a next skill stays offered beyond the length of its animation.
    static constexpr float kNaviGraceSeconds = 2.0f;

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
    // A card place of the hot-key bar: the card's unique id (its item id, high half 0) and its card item id.
    struct QuickCard
    {
        int64_t nCardId = 0;
        int32_t nCardItemId = 0;
        bool operator==(const QuickCard&) const = default;
    };
    // An item place of the hot-key bar: the server id of the inventory slot holding the item, and the item id.
    struct QuickItem
    {
        int64_t nSerial = 0;
        int32_t nItemId = 0;
        bool operator==(const QuickItem&) const = default;
    };
    using SkillRows = std::array<std::array<int32_t, 4>, kSkillSlotCount>;

    CMySkillList();
    virtual ~CMySkillList();
    CMySkillList(const CMySkillList&) = delete;
    CMySkillList& operator=(const CMySkillList&) = delete;

    static CMySkillList& GetInstance();
    // The tb_Skill row of an id; null for an id of 0 or below, beyond 32 bits or without a row.
    static const tb_Skill* FindSkillRow(int64_t skillId);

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
    // Binds the list to the play scene's panel (null outside play): the quick-slot bar redraws its keys, and the
    // skills' animation set (the projectiles' path animations) is loaded once.
    void SetInGamePanel(InGamePanel_cl* panel);
    // What the skills read of the camera, the control options, cut-scenes and the ground: start-up hands in the
    // program's answers; without them (null) each answer is neutral.
    static void SetWorldView(const SkillWorldView* view) { s_worldView = view; }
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
    // Moves the row's set entries (above 0) to its front, keeping their order, and asks the quick-slot bar to
    // redraw the key when anything moved; false for a row out of range.
    bool CompactSkillSlot(int32_t slot);

    // The tree slot at an index given by a table, the server or a dialog; null (and one log line) outside 0..39.
    SkillTreeSlot* GetTreeSlot(int32_t slotIndex);
    const SkillTreeSlot* GetTreeSlot(int32_t slotIndex) const;
    uint8_t GetPassiveLevel(int32_t passiveType) const;
    int32_t GetPassiveStat(int32_t statType) const;

    // ---- use checks and skill variants ----
    // What a use check answers: 0 the skill may be used, else the UI text of the refusal.
    enum eUseCheck : int32_t
    {
        eUSE_OK = 0,
        eUSE_WRONG_CLASS = 56002,
        eUSE_LEVEL_TOO_LOW = 56003,
        eUSE_NO_RESOURCE_1 = 56004,
        eUSE_NO_RESOURCE_2 = 56005,
        eUSE_NO_RESOURCE_3 = 56006,
        eUSE_NO_RESOURCE_4 = 56007,
        eUSE_CANNOT_ATTACK = 56009,
        eUSE_COOLING_DOWN = 56010,
        eUSE_NO_TARGET_DATA = 56011,
    };
    // The resource cost of a skill for the local player after its reductions (never clamped).
    float GetSkillCost(const tb_Skill& row) const;
    // Not const: the cool-time query drops an entry it finds over.
    int32_t CheckUseSkill(CPlayer& player, const tb_Skill& row, bool checkCoolTime, bool checkCost);
    // The same check for the special action: the player's special-action state (the player code's own test)
    // stands in for its attack permission, and the cost is always checked.
    int32_t CheckUseSpecialSkill(CPlayer& player, const tb_Skill& row, bool checkCoolTime,
                                 bool inSpecialActionState);
    // The skill a special-slot variant (0 or 1) stands for now; 0 for none.
    int32_t SelectSkillVariant(int32_t variant) const;
    // The first usable skill of a quick-slot row, else the id in the fallback column.
    int32_t GetUsableRowSkill(int32_t row, int32_t fallbackColumn);
    bool RowHasSeveralSkills(int32_t row) const;
    static int32_t GetReplacedSkillId(int32_t skillId);
    static int32_t GetSkillHitKind(const CMover* mover, const tb_Skill& row);
    // The quick-slot row (row mod 6): its four skill ids, 0 empty.
    std::array<int32_t, 4>& QuickRow(int32_t row)
    {
        return m_pendingSlots[static_cast<size_t>(((row % 6) + 6) % 6)].entries;
    }
    const std::array<int32_t, 4>& QuickRow(int32_t row) const
    {
        return m_pendingSlots[static_cast<size_t>(((row % 6) + 6) % 6)].entries;
    }

    // ---- action grades: the learned level of each action kind (attacks, evades, dash), 0 = not available ----
    static constexpr int32_t kActionKindCount = 32;
    uint8_t GetActionGrade(int32_t kind) const;
    // False for a kind outside 0 to 31.
    bool SetActionGrade(int32_t kind, uint8_t grade);

    // ---- cool-times (engine seconds) ----
    // Seconds left of a cool-time of a kind (0 skill, 1 record card, 2 gesture, 3 item) under a key; 0 when ready.
    float GetRemainCoolTime(int32_t kind, int32_t key, int32_t sharedCoolTime);
    float GetRemainSkillCoolTime(int32_t key) const;
    float GetItemCoolTimeTotal(int32_t group) const;
    void StartSkillCoolTime(const tb_Skill* row, int32_t extraPercent);
    void StartRecordCardCoolTime(const tb_Akashic_Records* record);
    void StartGestureCoolTime(const tb_Gesture& gesture);
    void StartItemCoolTime(const tb_Item& item);
    // Shortens every running skill cool-time by a percentage of its total (a new cool-down rate).
    void RescaleSkillCoolTimes(float percent);
    // The panel's quick-slot bar, or null outside play.
    QuickSlotDialog_cl* GetQuickSlotDialog() const;

    // ---- attack judgment (the attack-target arrays of the game plug-in hold the hits) ----
    // The entry from a character's action step: judges from the named bone when there is one and keeps the
    // character's facing. 0 done, -1 nothing to do now (a follow-up, a parked projectile), 56011 no trigger.
    int32_t ProcessSkillTargets(CMoverEx& mover, const AttackJudgmentTrigger* trigger, const tb_Skill* row,
                                uint8_t& hitCount);
    int32_t ProcessAttackJudgment(CMoverEx& mover, const hkvVec3& origin, const AttackJudgmentTrigger& trigger,
                                  const tb_Skill* row, uint8_t& hitCount);
    // The hit area of a judgment at an origin, turned by the yaw (the attacker's reach option applied).
    static tagATTACK_AREA CalcAttackOffset(const CMover& mover, const hkvVec3& origin, float yaw,
                                           const AttackJudgmentTrigger& trigger);
    // Fills the arrays from position hitCount with the nearest targets inside the area, at most the skill's
    // target count and never more than the arrays hold.
    void CollectAreaTargets(CMoverEx& attacker, const tagATTACK_AREA& area, const AttackJudgmentTrigger& trigger,
                            uint8_t& hitCount, const tb_Skill& row);
    static void GatherCandidates(const CMoverEx& attacker, int32_t targetKind, std::vector<CMoverEx*>& list);
    static bool IsTargetInArea(CMoverEx& target, const tagATTACK_AREA& area, int32_t hitFilter, uint8_t skillKind);
    // One entry of the arrays; false (and one log line) for a position outside them.
    static bool SetAttackTarget(int32_t position, uint32_t targetId, uint8_t reactionType, uint8_t hitPart);
    static void ClearAttackTargetArrays();
    // A projectile's random spread in -spread..spread-1; none below 1.
    static int16_t DrawSpread(int16_t spread);
    // The skill a judgment hits with: the row's, else the one the mover is using.
    static int32_t SkillIdOf(const tb_Skill* row, const CMover& mover);
    // The main camera's orientation angles (yaw first, pitch third, in degrees); zero without a camera.
    static hkvVec3 CameraOrientation();
    // The camera's orientation with the cross-hair's angle added to its pitch: where the aiming point looks.
    static hkvVec3 CrossHairOrientation();
    // The pitch a mover aims with: the local player's is the negated pitch of the camera.
    static float AimPitchOf(const CMoverEx& mover);
    // Whether the local player's attacks go the way the character faces rather than where the camera looks:
    // "Camera Mode" on and "CameraLookAtToAttack" off, unless the skill keeps the camera's aim.
    static bool AttacksAlongFacing(const tb_Skill* row);

    // ---- hit results ----
    // Shows the hit at an array position on its target: the combat log line, the push, the hit record and the
    // target's reaction. The push is computed here in the local simulation and read from the arrays otherwise.
    void ApplyHitResult(CMoverEx& attacker, CMoverEx& target, const AttackJudgmentTrigger& trigger,
                        const hkvVec3& hitPoint, float yaw, int32_t position, bool show);
    // The hit on the local player is marked countered when its counter stance takes it (the local simulation).
    static void MarkCounteredHit(const CMoverEx& attacker, CMoverEx& target, HitResult& hit);
    // The combat-log text of a hit: the damage, and the attribute damage of its kind in brackets.
    static std::u16string HitLogText(int32_t damage, int32_t attrDamage, uint8_t damageFlag);
    // The push of a hit in the local simulation (before it is made absolute), with the yaw it turns by.
    static hkvVec3 CalcPushVector(const CMoverEx& attacker, const CMoverEx& target,
                                  const AttackJudgmentTrigger& trigger, const hkvVec3& hitPoint, float& yaw);
    // The weight scaling of a push by the attacker's and the target's weight ranks.
    static float WeightPushScale(int32_t rankDifference);
    // The push of a hit in the local simulation, made absolute unless the target flies, with its fly speed and
    // whether the target guarded; it fills the arrays at the position with the push, the fly speed, the pushed
    // flag, the defence type and the super-armour gauge the hit leaves.
    static hkvVec3 CalcHitPush(const CMoverEx& attacker, CMoverEx& target, const AttackJudgmentTrigger& trigger,
                               const hkvVec3& hitPoint, float& yaw, int32_t position, float& speed, bool& guarded,
                               int32_t skillId, uint8_t hitType);
    // The yaw a hit pushes along when the server gave the push.
    static float CalcPushYaw(const CMoverEx& attacker, const CMoverEx& target, const AttackJudgmentTrigger& trigger,
                             float yaw);
    // A report of a hit scope: its targets into the arrays (the touched one, the area's or the height test's),
    // their damage and the damage frame in the local simulation for the player's own attacks, the hit buff, and
    // the trap follow-ups of the hit.
    void ProcessMoverAttackJudgment(CMoverEx& attacker, const hkvVec3& origin, const hkvVec3& direction,
                                    int32_t skillId, const AttackJudgmentTrigger* trigger, CMoverEx* target,
                                    int32_t hitFlag, uint8_t hitPart, bool heightOnly,
                                    bool fromTrap);
    // An entity (a projectile) of the attacker hit the target at a position: judged on the height alone when the
    // attacker reacts to the target.
    void ProcessTargetHit(CMoverEx& target, CMoverEx* attacker, int32_t skillId, const AttackJudgmentTrigger* trigger,
                          const hkvVec3& position, uint8_t hitPart);
    // The local simulation's buff roll: whether a roll of 0..9999 lands the buff against the resistance.
    static bool IsBuffLanding(int32_t chance, float resist, int32_t roll);
    // The local simulation's roll of a buff against the target's resistance; a buff that passes is applied at
    // once or, when it lasts, queued on the target as a delayed buff action.
    static void CalcBuffResist(CMoverEx& target, uint16_t buffId, uint32_t casterId);
    // One tick of an aura in the local simulation: its buff on the owner itself (target mode 1) or on every
    // character of the target mode within its range, the owner as caster.
    static void ApplyAuraBuffs(CMoverEx& owner, const tb_Aura& aura);

    // ---- traps, projectiles and chains ----
    // The place of a random trap from three shared random numbers: the distance within the trigger's band and
    // the angle within its range, negated when the third number is even.
    struct RandomTrapPlace
    {
        int32_t distance = 0;
        int32_t angle = 0;
    };
    static RandomTrapPlace CalcRandomTrapPlace(const AttackJudgmentTrigger& trigger, int32_t r1, int32_t r2,
                                               int32_t r3);
    // The engine class of a judgment's projectile.
    static const char* ProjectileClassName(const AttackJudgmentTrigger& trigger);
    static hkvVec3 CalcLaunchDirection(const hkvVec3& angles, float yaw, float pitch, int32_t spreadX,
                                       int32_t spreadY);
    void ShootProjectiles(CMoverEx& mover, const AttackJudgmentTrigger& trigger, const tb_Skill* row,
                          const hkvVec3& origin, const hkvVec3& direction, float yaw, float pitch, uint8_t& hitCount);
    void CreateChainAttack(CMoverEx& mover, const tagATTACK_AREA& area, const AttackJudgmentTrigger& trigger,
                           uint8_t& hitCount, const tb_Skill& row);
    // A started chain of the judgment's effects, sounds and values from start along the vector for the mover;
    // extra, when given, is handed on to the chain. Null when no chain could be made.
    static ChainLightning* CreateChainLightning(const hkvVec3& start, const hkvVec3& vector, CMoverEx& mover,
                                                const AttackJudgmentTrigger& trigger, const void* extra);
    // A judgment's projectile that the server launched for the owner: its class, launch, life, effects and sounds
    // from the judgment, the owner's weapon model when the judgment takes it. Null when none could be made.
    static GameProjectile* CreateProjectileEntity(const hkvVec3& start, const hkvVec3& direction, CMoverEx& owner,
                                                  const AttackJudgmentTrigger& trigger, int32_t skillId);
    // A judgment's trap that the server placed for the owner, handed to the owner. Null when none could be made.
    static FlareHole_cl* CreateFlareHoleEntity(const hkvVec3& start, CMoverEx& owner,
                                               const AttackJudgmentTrigger& trigger, int32_t skillId);
    // Places a judgment's traps: at random places, along a line or at one point; the repeats are queued.
    // Answers how many traps were placed now.
    int32_t PlaceTraps(CMoverEx& mover, const hkvVec3& origin, const AttackJudgmentTrigger& trigger,
                       const tb_Skill* row);
    void QueueTrapHit(const CMoverEx& mover, const hkvVec3& position, int32_t skillId,
                      const AttackJudgmentTrigger& trigger, const CMoverEx* target);
    // One trap at the ground point the player aims at (a ground-target action, one such trap at a time), at the
    // stored target position, or at the position; 1 when a trap was placed.
    int32_t PlaceGroundTrap(CMoverEx& mover, const AttackJudgmentTrigger& trigger, int32_t skillId,
                            const hkvVec3& position);
    // The ground point under the mouse cursor for the local player: picked once a frame, sliding after the cursor
    // at a limited speed and put on the ground.
    hkvVec3 PickGroundTarget();
    // A summon of a summon trigger, run by the update at the trigger's interval, its count of times.
    void QueueSummon(const CMoverEx& summoner, const SummonMonsterTrigger& trigger);
    // Creates the monster of one due summon next to its summoner, at a spawn box or scattered around.
    void UpdateSummons(CMoverEx& summoner, const SummonMonsterTrigger& trigger);
    // Runs the follow-up trap judgments (type 4) of the hitting judgment's action, after it, once per hit.
    void UpdateTraps(CMoverEx& mover, const hkvVec3& hitPosition, int32_t skillId, const AttackJudgmentTrigger& source,
                     const CMoverEx* target);
    // The first attack-judgment number of the action that holds a judgment number (numbers run per 50).
    static int32_t FirstJudgmentNumberOfAction(int32_t number);

    // ---- quick rows, alternative rows, gestures, cards and kind-9 skills ----
    // The id at row (slot mod 6), column (slot / 6, at most 3).
    int32_t GetQuickSkill(int32_t slot) const;
    void SetQuickAltMode(bool on);
    // Fills the alternative rows from the learned tree skills that belong to them (at most 24: six rows of
    // four) and takes those skills out of the current rows.
    void BuildQuickAltRows();
    // The first card place (0..4) without a card, or -1.
    int32_t FindFreeCardSlot() const;
    void RemoveSkill(int32_t skillId);
    // Clears the gesture slots holding one of the ids and reports the six slots to the server.
    void RemoveGestures(const std::vector<uint16_t>& ids);
    bool HasKind9Skill() const { return !m_vecKind9Skill.empty(); }
    bool IsKind9Skill(int32_t skillId) const;
    bool FindKind9SkillByBuff(int32_t buffId, int32_t& skillId) const;
    int32_t GetKind9Skill(size_t index) const { return index < m_vecKind9Skill.size() ? m_vecKind9Skill[index] : 0; }
    void ClearKind9Skills() { m_vecKind9Skill.clear(); }
    // The skill a key offers now: the first usable one of its row, or the navigation's next skill on the
    // navigation row; 0 for none.
    int32_t GetUsableSkillOfRow(int32_t row);
    bool IsNaviRow(int32_t row) const { return !m_bQuickAltMode && row == m_nNaviRow; }
    // The navigated quick-slot row; -1 while nothing is navigated.
    int32_t GetNaviRow() const { return m_nNaviRow; }
    // ---- skill navigation: after a skill of a row, the row's following skills one after another ----
    // The panel's navigation widget, or null outside play.
    SkillNaviUI_cl* GetSkillNaviUI() const;
    // Offers the row's other skills (columns 1 to 3, not the used one) that may be used now or wait only for the
    // shared cool-time; true when any was offered, and the row's key then highlights the first.
    bool StartSkillNavi(int32_t row, int32_t usedSkillId);
    // Moves on to the next offered skill; false, with the navigation ended, past the last.
    bool NextNaviStep();
    void CancelSkillNavi();
    // The widget's report that its list ran out: the navigation ends when no further step is left.
    void EndNaviIfDone();
    // Whether the skill a special-slot variant takes is usable now.
    bool CanUseSkillVariant(int32_t variant);
    // Every frame: the pending trap repeats and the trap hits of the attack code, then each key shows the skill
    // of its row that is usable now.
    void Update(float dt);

    // ---- the members the dialogs and handlers use directly ----
    std::array<SkillTreeSlot, kSpecialSlotCount> m_aSpecialSlot{};
    std::array<SkillTreeSlot, kTreeSlotCount> m_aSkillTreeSlot{};
    std::array<uint8_t, kPassiveTypeCount> m_aPassiveLevel{};
    std::array<int32_t, kPassiveStatCount> m_aPassiveStat{};
    SkillRows m_aQuickSkillSaved{};
    SkillRows m_aQuickSkillAlt{};
    std::array<QuickCard, kQuickCardCount> m_aQuickCard{};
    std::array<uint16_t, kQuickGestureCount> m_aGestureSlot{};
    std::array<QuickItem, kQuickItemCount> m_aQuickItem{};
    uint16_t m_nUsedSkillPoint = 0;
    uint16_t m_nTotalSkillPoint = 0;
    uint16_t m_nSkillExtValue = 0;
    // How many of the four decks of the quick-slot rows the server has opened.
    uint16_t m_nOpenDeckCount = 1;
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
    VSmartPtr<VisAnimSequenceSet_cl> m_spSkillAnimSet;

private:
    static inline const SkillWorldView* s_worldView = nullptr;

    // The animation set of the skills' own monster row, from its parts' animation (else model) name.
    void LoadSkillAnimSet();
    // The first skill of a row usable now, counting one that only waits for the shared cool-time; 0 for none.
    int32_t FirstUsableOfRow(CPlayer& player, int32_t row, bool sharedCoolingCounts);
    void ShowUsableKeySkills();
    bool IsNaviOffered(CPlayer& player, const tb_Skill& skill);
    int32_t JudgeProjectile(CMoverEx& mover, const hkvVec3& origin, const AttackJudgmentTrigger& trigger,
                            const tb_Skill* row, uint8_t& hitCount);
    int32_t JudgeTrapPlacement(CMoverEx& mover, const hkvVec3& origin, const AttackJudgmentTrigger& trigger,
                               const tb_Skill* row);
    int32_t JudgeSummon(CMoverEx& mover, const AttackJudgmentTrigger& trigger);
    // Places count traps now, turned by the yaw; a line's traps stand from step firstStep on.
    int32_t PlaceTrapBatch(CMoverEx& mover, const hkvVec3& origin, float yaw, const AttackJudgmentTrigger& trigger,
                           const tb_Skill* row, int32_t count, int32_t firstStep);
    int32_t CheckUse(CPlayer& player, const tb_Skill& row, bool checkCoolTime, bool checkCost, bool mayAct);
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
    std::array<uint8_t, kActionKindCount> m_actionGrades{};
};
