-- The scene script of the display road's world (maze 10080): a video display (an electronic display of the game
-- plug-in, movie type 32) of two surfaces stands 100 units from the start, looping its clip on both; its sound is
-- heard within 600 units.
function OnStartSceneScript(player, party)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, -410, 0
    local display = Quillmarsh.GetHelper():CreateEntity(position, "VElectronicDisplay_cl",
        "World/Models/Screen.model", "Screen", "MovieFile=\\Movie\\Screen.avi;MovieType=32;VolumeDistance=600")
    print("[script] the screen stands: " .. tostring(display ~= nil))
end
