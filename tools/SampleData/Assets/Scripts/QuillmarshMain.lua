-- The main game script, loaded each time the player enters a world. The program calls InitScript with its data
-- root; the answer true says the script is ready. OnPick is called when the player picks a character,
-- OnPlaySceneActivate each time the play scene has activated (it tells where the local player stands) and
-- OnMazeResultEnd when the maze result closes; the quest hooks follow the quests' progress, and
-- OnInteractionEnable hears of each gathering object the server switches on or off; OnLuaValue takes each value
-- the server hands to the script, one string at a time; OnCinemaTalkEnd and OnCinemaTalkGroupEnd hear of the end
-- of a cinematic talk.
function InitScript(dataRoot)
    print("[script] InitScript: module " .. swig_type(Quillmarsh.ObjectManager()))
    return true
end

function OnPick(picked)
    print("[script] OnPick: " .. swig_type(picked))
end

function OnPlaySceneActivate()
    local player = Quillmarsh.ObjectManager():GetMyPlayer()
    local at = player and player:GetPosition()
    print("[script] OnPlaySceneActivate: the local player at "
          .. (at and string.format("%.0f,%.0f", at.x, at.y) or "nowhere"))
end

function OnMazeResultEnd()
    print("[script] OnMazeResultEnd")
end

function OnQuestConditionStart(id)
    print("[script] OnQuestConditionStart " .. id)
end

function OnQuestConditionEnd(id)
    print("[script] OnQuestConditionEnd " .. id)
end

function OnQuestComplete(id)
    print("[script] OnQuestComplete " .. id)
end

function OnInteractionEnable(id, enabled)
    print("[script] OnInteractionEnable " .. id .. " " .. tostring(enabled))
end

function OnLuaValue(value)
    print("[script] OnLuaValue " .. type(value) .. " " .. value)
end

-- A cinematic talk of a server operation has ended, and the last talk of a group.
function OnCinemaTalkEnd(operation)
    print("[script] OnCinemaTalkEnd " .. operation)
end

function OnCinemaTalkGroupEnd(group)
    print("[script] OnCinemaTalkGroupEnd " .. group)
end
