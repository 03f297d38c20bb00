-- The scene script of the test-client world (maze 10001), run when the world has loaded with the local player
-- and the party.
function OnStartSceneScript(player, party)
    print("[script] OnStartSceneScript: " .. swig_type(player) .. ", " .. swig_type(party))
end
