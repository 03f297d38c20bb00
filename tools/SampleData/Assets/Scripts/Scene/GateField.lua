-- The scene script of the gate district (district 4), run when the world has loaded.
function OnStartSceneScript()
end
