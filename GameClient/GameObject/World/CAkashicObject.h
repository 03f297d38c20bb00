#pragma once
// The creature a record card summons for a character: a mover with the card's body model, its own particle
// and action data, that plays the card's actions for its owner and removes itself when they run out. The
// object manager creates it from the card's tb_Akashic_Records row and destroys it.
#include <cstdint>
#include <string>

#include "GameClient/GameObject/Character/CMoverEx.h"

class AttackJudgmentTrigger;
struct tb_Akashic_Records;
struct tb_Skill;

class CAkashicObject : public CMoverEx
{
    V_DECLARE_DYNCREATE(CAkashicObject)

public:
    // Record summons collide in their own layer (players 17, NPCs 21, monsters 22).
    static constexpr int32_t kCollisionLayer = 20;

    CAkashicObject();

    void SetRecord(const tb_Akashic_Records* record) { m_pRecord = record; }
    const tb_Akashic_Records* GetRecord() const { return m_pRecord; }
    // The card's body part (its tb_Akashic_Parts row) becomes the summon's mesh, its second and third parts
    // (when not 0) entities of their own; a part id without a row is skipped.
    void EquipAkashicParts();
    void EquipAkashicPart(uint16_t partId, uint8_t basePart, uint8_t itemType);
    // The summon acts only while a world is loaded.
    void ThinkFunction() override;
    // The creation sets the animations up directly.
    int32_t RegisterAnimations() override { return 0; }
    // At the end of a motion: the next one plays, and when the sequence is over (none or stand) the summon lets
    // its owner go and asks to be destroyed.
    void ClearMotion() override;
    // The hits of the judgment land on the attack-target arrays' targets for the owner; nothing without action
    // data or an owner, and a judgment the action data does not have is logged.
    void ApplySkillDamageFrame(int32_t skillId, int32_t eventIndex, int32_t count, const hkvVec3& position, float yaw,
                               int32_t, uint8_t) override;
    // The summon's attack event of the index: online the skill list judges it for the server, offline the
    // summon judges it here and its hits land for its owner. Nothing without action data, a current action or an
    // owner.
    void ActionProcess(int16_t eventIndex) override;
    // A buff's end skill judged at the position: only offline, where no server judges it.
    void ClearBuffProcess(uint32_t skillId, const ActionTrigger* trigger, const hkvVec3& position) override;
    // A card whose summon's hits count for the owner's combo.
    bool IsComboCard() const;
    // The animation set "<name>.anim" with its transitions "<name>.vTransition".
    void SetupAnimationSet(const std::string& name);
    const std::string& GetAnimationFile() const { return m_animationFile; }
    const std::string& GetTransitionFile() const { return m_transitionFile; }

private:
    // The character that summoned it; null once it has gone.
    CMoverEx* FindOwner() const;
    bool HasActionData() const;
    // The judged targets take the owner's damage (the first becomes the summon's target), a combo card counts
    // them for the local player's combo, the summon's damage frame runs and the hit buff rolls on each.
    void HitJudgedTargets(CMoverEx& owner, const tb_Skill& row, const AttackJudgmentTrigger& event,
                          int32_t eventIndex, uint8_t count, const hkvVec3& origin);

    const tb_Akashic_Records* m_pRecord = nullptr;
    float m_fLastDamageFrameTime = -1.0f;
    std::string m_animationFile;
    std::string m_transitionFile;
};
