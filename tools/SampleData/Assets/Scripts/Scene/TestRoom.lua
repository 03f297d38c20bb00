-- The scene script of the furnishing road's room (maze 20313), run when the world has loaded: the room has no one
-- but its visitors.
function OnStartSceneScript()
end
