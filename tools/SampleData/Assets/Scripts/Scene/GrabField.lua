-- The scene script of the grab road's world (maze 10044): a marsh grappler, a monster whose AI runs on this
-- client, stands 300 units ahead of the start; it comes for the local player, seizes it and throws it.
function OnStartSceneScript(player, party)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, 0, 110
    local objects = Quillmarsh.ObjectManager()
    objects:CreateMonster(position, objects:GetNextMonsterID(), 141)
end

function OnSpawnMonster(id, monster)
    print("[script] OnSpawnMonster " .. id .. " " .. monster:GetName())
end
