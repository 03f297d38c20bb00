-- The scene script of the AI road's world (maze 10040): a marsh hunter, a monster whose AI runs on this client,
-- stands 600 units from the start and comes for the local player.
function OnStartSceneScript(player, party)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, 300, 110
    local objects = Quillmarsh.ObjectManager()
    local hunter = objects:CreateMonster(position, objects:GetNextMonsterID(), 140)
    if hunter then
        print("[script] the hunter waits: " .. swig_type(hunter:GetAi()))
    end
end

function OnSpawnMonster(id, monster)
    print("[script] OnSpawnMonster " .. id .. " " .. monster:GetName())
end
