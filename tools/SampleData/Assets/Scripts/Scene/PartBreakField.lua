-- The scene script of the part-break road's world (maze 10041): a shell crab (monster kind 11, whose shell is a
-- breakable part) stands a little in front of the start.
function OnStartSceneScript(player, party)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, -200, 110
    local objects = Quillmarsh.ObjectManager()
    local crab = objects:CreateMonster(position, objects:GetNextMonsterID(), 150)
    if crab then
        print("[script] the shell crab waits")
    end
end
