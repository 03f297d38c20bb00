-- The scene script of the minimap sector road's world (maze 10083), a world of two sectors side by side whose
-- creatures the server brings.
function OnStartSceneScript(player, party)
    print("[script] the sector pair field is shown")
    -- The interaction row names no enabling episode: the script shows each sector's object.
    Quillmarsh.GetHelper():ShowInteractionBox(6, true)
    Quillmarsh.GetHelper():ShowInteractionBox(7, true)
end
