-- The scene script of the cut-scene world (maze 10004): the world's intro is a cut-scene box where the player
-- arrives; the program reports the cut-scene when it has ended.
function OnStartSceneScript(player, party)
    print("[script] cut-scene world: " .. tostring(CinematicHandler:IsPlay()))
end

function OnCinematicMovieClose(group, cut)
    print("[script] OnCinematicMovieClose: " .. group .. ", " .. cut)
end
