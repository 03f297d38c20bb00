-- The scene script of the test-client world (maze 10001), run when the world has loaded.
function OnStartSceneScript()
end
