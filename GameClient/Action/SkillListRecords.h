#pragma once
// The skill list's running cool-times and the delayed work that attack judgments leave for its update: repeated
// trap judgments, repeated summons and trap hits. The work names its character by object id (looked up again
// when it runs) and holds a reference on its trigger, so neither can vanish under it between frames.
#include "GameClient/Action/ActionTrigger.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

struct CoolTimeEntry
{
    enum eKind : uint8_t
    {
        eKIND_SKILL = 0,
        eKIND_RECORD_CARD = 1,
        eKIND_GESTURE = 2,
        eKIND_ITEM_GROUP = 3,
    };

    uint32_t nTotalMs = 0;
    float fStart = 0.0f;
    float fEnd = 0.0f;
    uint8_t nKind = eKIND_SKILL;
};

struct PendingTrapJudgment
{
    // kNoObjectID once the attacker is gone: the entry is then counted down without running.
    uint32_t nAttackerId = kNoObjectID;
    // An attack judgment.
    VSmartPtr<ActionTrigger> spTrigger;
    float fElapsed = 0.0f;
    float fInterval = 0.0f;
    int32_t nRemaining = 0;
    hkvVec3 vBase{0.0f, 0.0f, 0.0f};
    float fYaw = 0.0f;
    int32_t nValueA = 0;
    int32_t nValueB = 0;
};

struct PendingSummon
{
    uint32_t nSummonerId = kNoObjectID;
    // A summon-monster trigger.
    VSmartPtr<ActionTrigger> spTrigger;
    float fElapsed = 0.0f;
    float fInterval = 0.0f;
    int32_t nRemaining = 0;
};

struct PendingTrapHit
{
    uint32_t nAttackerId = kNoObjectID;
    // The attack judgment that hit (its follow-ups run from the same action).
    VSmartPtr<ActionTrigger> spTrigger;
    hkvVec3 vPosition{0.0f, 0.0f, 0.0f};
    int32_t nValueA = 0;
    int32_t nValueB = 0;
    int32_t nValueC = 0;
};
