#pragma once
// The action data a character's actions are described by: the action-data file its trigger component names, loaded
// once per name and held while the character lives, the actions the character plays differently from that file
// (record cards) by name, and the motion numbers the file's sequences take; the look-ups of an action's attack and
// extra-input triggers in it, and the conditions that leave a trigger out. The character owns one; each look-up is
// given the character, whose trigger component names the file and filters the triggers.
#include "GameClient/GameObject/Character/CharacterActionDataSet.h"
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ActionTrigger;
class CMover;
class CMoverEx;
class ExtraInputTrigger;
class VActionResourceLump;
struct VAnimationInfo;
struct tb_Skill;

class CharacterActionData
{
public:
    explicit CharacterActionData(CMoverEx& owner);
    ~CharacterActionData();

    // ---- the action data ----
    // The character's particle component's file and its trigger component's action data (with its ".adf"); empty
    // for a component the character lacks.
    ActionDataNames GetActionDataNames() const;
    // The action mode (0 lobby, 1 district, 2 maze): the mode's action-data set and the character's equipment worn
    // again; nothing when the mode was the last one applied, unless forced or the character has no animations yet.
    void ChangeActionMode(int32_t mode, bool force);
    const VActionResourceLump* LoadActionLump(const CMover& mover);
    const VAnimationInfo* GetActionDesc(const CMover& mover, const std::string& animationName);
    // The character's own copy of an action under its name, found before the file's action of that name.
    void SetOwnAction(const std::string& name, std::unique_ptr<VAnimationInfo> action);
    // The motion number the next action of a newly loaded action-data file becomes, counted on for the one after;
    // the sequences of the action data number from 100 on, past the named motions.
    int16_t TakeSequenceMotion() { return m_nextSequenceMotion++; }
    void ChangeToAkashicData(const char* actionName, int32_t recordId);

    // ---- the action data's sequences on the character ----
    void RegisterActionSequences(CMover& mover);
    void ChangeActionTrigger(const std::string& sequenceName);
    void QueueSequenceTriggers(CMover& mover, const std::string& sequenceName, int32_t skillId, float yaw);

    // ---- trigger look-ups ----
    const ActionTrigger* GetStageAttackEvent(const tb_Skill& row, uint8_t stage, int32_t n);
    const ActionTrigger* GetAttackEventByName(const CMover& mover, const std::string& name, int32_t n);
    const ActionTrigger* GetActionEventByName(const CMover& mover, uint16_t type, const std::string& name, int32_t n);
    const ActionTrigger* GetAttackEvent(const CMover& mover, int32_t n);
    const ExtraInputTrigger* FindResumeTrigger(const CMover& mover, const std::string& name);
    bool IsInExtraInputWindow(const CMover& mover, const VAnimationInfo* description, float t) const;
    bool IsInExtraInputWindow(const CMover& mover, const std::string& name, float t);
    bool IsInExtraInputResumeWindow(const CMover& mover, const VAnimationInfo* description, float t) const;
    bool IsInExtraInputResumeWindow(const CMover& mover, const std::string& name, float t);
    bool HasResumeTrigger(const VAnimationInfo* description) const;
    bool HasResumeTrigger(const CMover& mover, const std::string& name);

    // ---- trigger conditions ----
    static bool IsPlayableTriggerType(uint8_t type);
    static bool IsTriggerFiltered(uint32_t maskA, int32_t maskB, uint32_t condition1, int32_t condition2);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    // The action-data file the character's action descriptions come from, held while the character lives.
    std::string m_lumpName;
    VSmartPtr<VRefCounter> m_spLump;
    // Actions this character plays differently from its action data (record cards), by name.
    std::map<std::string, std::unique_ptr<VAnimationInfo>> m_ownActions;
    int16_t m_nextSequenceMotion = 100;
};
