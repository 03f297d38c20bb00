-- The scene script of the maze messages road's maze (maze 10090): a guide who is a switch NPC stands by the
-- start, and the script prints what the server's maze messages hand it.
function OnStartSceneScript(player, party)
    local position = Quillmarsh.hkvVec3()
    position.x, position.y, position.z = -80, -200, 110
    Quillmarsh.ObjectManager():CreateNpc(position, 5002, 202)
end

function OnDieMonsterFromServer(key)
    print("[script] OnDieMonsterFromServer " .. key)
end

function OnReedGate(box, kind)
    print("[script] OnReedGate " .. box .. " " .. kind)
end

function OnTriggerSectorEvent(id, kind, object, on)
    print("[script] OnTriggerSectorEvent " .. id .. " " .. kind .. " " .. swig_type(object) .. " " .. tostring(on))
end
