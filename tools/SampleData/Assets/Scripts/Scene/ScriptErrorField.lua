-- The scene script of the script-error test world (maze 10002), a test-client world like maze 10001 whose
-- start fails: the program logs the error with this file and line and goes on in the world.
function OnStartSceneScript(player, party)
    print("[script] OnStartSceneScript: " .. swig_type(player))
    Quillmarsh.ObjectManager():GetNpc(-1)
end
