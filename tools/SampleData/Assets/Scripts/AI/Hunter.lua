-- The marsh hunter's AI: it waits with the local player as its target, takes its battle stance, chooses to
-- attack after half a second and uses its one skill, coming closer until the target is in the skill's range.
local Q = Quillmarsh

function Initial_Normal(monster)
    local ai = monster:GetAi()
    ai:SetAiCheckTime(0.5)
    ai:SetReturnDistance(3000)
    ai:RegisterConditions(Q.FSMSTATES_WAIT, Q.FSMSTATES_SELECT_ACTION, Q.FSMVAR_ISTARGET, "=", 1)
    ai:RegisterStateVars(Q.FSMSTATES_SELECT_ACTION, Q.STATEVAR_LIFE_TIME, 500, 0)
    ai:RegisterStateVars(Q.FSMSTATES_SELECT_ACTION, Q.STATEVAR_NEXT_STATE, Q.FSMSTATES_ATTACK, 100)
    ai:RegisterConditions(Q.FSMSTATES_ATTACK, Q.FSMSTATES_ATTACK_SKILL1, Q.FSMVAR_ISTARGET, "=", 1)
    ai:RegisterConditions(Q.FSMSTATES_ATTACK, Q.FSMSTATES_WAIT, Q.FSMVAR_ISTARGET, "=", 0)
    print("[script] Hunter AI configured")
    return 1
end
