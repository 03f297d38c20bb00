-- The scene script of the lobby behind the out-game screens (district 1102), run when the world has loaded.
function OnStartSceneScript()
end
