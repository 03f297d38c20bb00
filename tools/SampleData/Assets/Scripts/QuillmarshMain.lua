-- The main game script, loaded each time the player enters a world. The program calls InitScript with its data
-- root; the answer true says the script is ready. OnPick is called when the player picks a character.
function InitScript(dataRoot)
    print("[script] InitScript: module " .. swig_type(Quillmarsh.ObjectManager()))
    return true
end

function OnPick(picked)
    print("[script] OnPick: " .. swig_type(picked))
end
