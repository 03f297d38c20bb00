-- The marsh stalker's AI (the aggro road): it looks out for an enemy within 150 units and takes its battle
-- stance against it. Each hit it takes makes it turn to whoever has hurt it most, and a target that has not hurt
-- it for two seconds is let go while it stands in its battle stance.
function Initial_Normal(monster)
    local ai = monster:GetAi()
    ai:SetAiCheckTime(0.5)
    ai:SetFindEnemyInfo(1, 0.2, 150)
    ai:SetDmgAggressive(10000, 0)
    ai:SetDmgAggroReset(2, 0)
    print("[script] Stalker AI configured")
    return 1
end
