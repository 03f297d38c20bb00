-- The scene script of the aggro road's first world (maze 10044, the AI road's field): a marsh stalker stands 200
-- units ahead of the start and a mud crab, an enemy of its nation, 110 units beyond it, nearer to the stalker
-- than the local player is.
local function Place(tableId, y)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = 0, y, 110
    local objects = Quillmarsh.ObjectManager()
    local monster = objects:CreateMonster(position, objects:GetNextMonsterID(), tableId)
    if monster then print("[script] placed " .. tableId .. " as " .. monster:GetID()) end
end

function OnStartSceneScript(player, party)
    Place(142, -110)
    Place(101, 0)
end
