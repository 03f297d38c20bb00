-- The scene script of the cut-scene world (maze 10004): the world's intro is a cut-scene box where the player
-- arrives; the program reports the cut-scene when it has ended. A marsh creature waits far ahead of the follow
-- camera, which the intro camera loses from view as it circles round: while the intro plays, the visibility
-- limit leaves it as it is.
function OnStartSceneScript(player, party)
    print("[script] cut-scene world: " .. tostring(CinematicHandler:IsPlay()))
    local objects = Quillmarsh.ObjectManager()
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, 1500, 110
    objects:CreateMonster(position, objects:GetNextMonsterID(), 101)
end

function OnSpawnMonster(id, monster)
end

function OnCinematicMovieClose(group, cut)
    print("[script] OnCinematicMovieClose: " .. group .. ", " .. cut)
end
