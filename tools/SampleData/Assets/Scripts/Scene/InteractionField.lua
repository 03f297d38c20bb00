-- The scene script of the interaction road's world (maze 10042): nobody else stands there, so nothing but the
-- interactive object ahead of the start offers the pick-up key something.
function OnStartSceneScript(player, party)
    print("[script] the interaction field is empty")
    -- Its interaction row names no enabling episode: the script shows the object.
    Quillmarsh.GetHelper():ShowInteractionBox(2, true)
end
