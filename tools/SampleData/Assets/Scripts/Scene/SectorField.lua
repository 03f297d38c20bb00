-- The scene script of the sector road's world (maze 10052): its two sector boxes, and a boss (the marsh king,
-- monster 160 of grade 4) that arrives in the small sector beside the player once the world is shown.
function OnStartSceneScript(player, party)
    print("[script] the sector field waits for its boss")
end

function OnBossArrives(box, kind)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 30, -280, 0
    local objects = Quillmarsh.ObjectManager()
    if objects:CreateMonster(position, objects:GetNextMonsterID(), 160) then
        print("[script] the marsh king arrives")
    end
end
