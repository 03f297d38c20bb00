-- The scene script of the grab road's world (maze 10043, the AI road's field): a marsh grabber, a monster whose
-- AI runs on this client, stands 600 units from the start and comes for the local player.
function OnStartSceneScript(player, party)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, 300, 110
    local objects = Quillmarsh.ObjectManager()
    objects:CreateMonster(position, objects:GetNextMonsterID(), 141)
end

function OnSpawnMonster(id, monster)
    print("[script] OnSpawnMonster " .. id .. " " .. monster:GetName())
end
