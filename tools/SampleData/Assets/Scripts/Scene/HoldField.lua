-- The scene script of the aggro road's second world (maze 10045, the AI road's field): a marsh sentinel stands
-- 200 units ahead of the start, held by the scene: it may not act.
function OnStartSceneScript(player, party)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, -110, 110
    local objects = Quillmarsh.ObjectManager()
    local sentinel = objects:CreateMonster(position, objects:GetNextMonsterID(), 143)
    if sentinel then
        sentinel:SetStatus(0x10000)
        print("[script] the sentinel is held: " .. sentinel:GetID())
    end
end
