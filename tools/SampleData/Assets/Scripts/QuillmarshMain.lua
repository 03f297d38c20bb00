-- The main game script, loaded each time the player enters a world. The program calls InitScript with its data
-- root; the answer true says the script is ready.
function InitScript(dataRoot)
    return true
end
