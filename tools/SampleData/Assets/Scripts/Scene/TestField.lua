-- The scene script of the test-client world (maze 10001), run when the world has loaded with the local player
-- and the party. It peoples the marsh around the start: a mudcrab and two marsh wisps, of which the one on the
-- far bank fades away at once, a ferryman and a guide who has no name of their own, a shopkeeper far up the bank,
-- and a lantern post by the landing; the whirl is put on the first skill key.
local kMonsters = {
    {table = 101, x = 150, y = -250, z = 110},
    {table = 102, x = -150, y = -250, z = 110},
    {table = 102, x = 0, y = 400, z = 110, leaves = true},
}
local kNpcs = {
    {id = 5001, table = 201, x = 80, y = -200, z = 110},
    {id = 5002, table = 202, x = -80, y = -200, z = 110},
    {id = 5003, table = 204, x = 1500, y = 1500, z = 110},
}

local function At(place)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = place.x, place.y, place.z
    return position
end

function OnStartSceneScript(player, party)
    print("[script] OnStartSceneScript: " .. swig_type(player) .. ", " .. swig_type(party))
    local objects = Quillmarsh.ObjectManager()
    for _, monster in ipairs(kMonsters) do
        local spawned = objects:CreateMonster(At(monster), objects:GetNextMonsterID(), monster.table)
        if spawned and monster.leaves then
            objects:AddDestoryObject(spawned:GetID())
        end
    end
    for _, npc in ipairs(kNpcs) do
        objects:CreateNpc(At(npc), npc.id, npc.table)
    end
    local lantern = Quillmarsh.GetHelper():CreateEntity(At({x = 0, y = -150, z = 110}), "VisBaseEntity_cl", nil,
        "LanternPost")
    print("[script] CreateEntity " .. swig_type(lantern) .. " " .. lantern:GetObjectKey())
    -- The whirl goes onto the second set of the first skill key.
    Quillmarsh.GetHelper():SetSkillDect(1, 0, "5001")
    -- The interaction row names no enabling episode: the script shows both interaction objects.
    Quillmarsh.GetHelper():ShowInteractionBox(2, true)
    Quillmarsh.GetHelper():ShowInteractionBox(3, true)
end

function OnSpawnPlayer(id, player)
    print("[script] OnSpawnPlayer " .. id .. " " .. player:GetName())
end

function OnSpawnMonster(id, monster)
    print("[script] OnSpawnMonster " .. id .. " " .. monster:GetName())
end

function OnSpawnNpc(id, npc)
    print("[script] OnSpawnNpc " .. id .. " " .. npc:GetName())
end

-- The tutorial's end button was confirmed: the world says how the tutorial ends.
-- A moment later the notice line tells the player, and the movement keys' prompts show.
function OnSkipTutorial(episode, second)
    print("[script] OnSkipTutorial " .. tostring(episode) .. " " .. tostring(second))
    InGamePanel:AddTimerEx("ShowTutorialEnd", 0.2)
end

function ShowTutorialEnd()
    InGamePanel:ShowHelpText(18311)
    InGamePanel:GetTutorialDialog():ShowControlTutorial(0)
end

-- The maze portal far out in the marsh (box 22) plays its cinematic move before the warp; other portals warp at
-- once.
function OnPortalDirecting(portal)
    print("[script] OnPortalDirecting " .. portal)
    if portal == 22 then
        return "Cutscene/TestField_Portal.cut"
    end
    return ""
end

function OnPortalMove(portal)
    print("[script] OnPortalMove " .. portal)
end

-- The maze's server events, as the online maze roads send them.
function OnEnterAgain(again)
    print("[script] OnEnterAgain " .. tostring(again))
end

function OnSectorClearInfoFromServer(sector)
    print("[script] OnSectorClearInfoFromServer " .. sector)
end

function OnPortalEnableFromServer(portal)
    print("[script] OnPortalEnableFromServer " .. portal)
end

function OnDefenceMode(mode)
    print("[script] OnDefenceMode " .. mode)
end

function OnMonsterProcessHP(first, second)
    print("[script] OnMonsterProcessHP " .. first .. " " .. second)
end

function OnInteractionEnable(box, enabled)
    print("[script] OnInteractionEnable " .. box .. " " .. tostring(enabled))
end

-- The server opened or closed an event box of the maze (its gate or a portal).
function OnTriggerSectorEvent(first, second, box, enabled)
    print("[script] OnTriggerSectorEvent " .. box .. " " .. tostring(enabled))
end

function OnInteractionRun(box)
    print("[script] OnInteractionRun " .. box)
end

function OnEscort(point, value)
    print("[script] OnEscort " .. point .. " " .. value)
    return true
end
