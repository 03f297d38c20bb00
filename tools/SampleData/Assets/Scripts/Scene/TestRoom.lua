-- The scene script of the furnishing road's room (maze 20313), run when the world has loaded: besides its visitors
-- the room has its board keeper (NPC row 203, whose service is the room notice board), in the corner across from
-- the front door and its flowerpot.
function OnStartSceneScript()
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = -150, 150, 0
    Quillmarsh.ObjectManager():CreateNpc(position, 5003, 203)
end
