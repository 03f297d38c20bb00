-- The marsh sentinel's AI (the aggro road): it waits and looks for nobody; a hit that finds it without a target
-- makes it take its battle stance against the one who struck it.
function Initial_Normal(monster)
    monster:GetAi():SetAiCheckTime(0.5)
    print("[script] Sentinel AI configured")
    return 1
end
