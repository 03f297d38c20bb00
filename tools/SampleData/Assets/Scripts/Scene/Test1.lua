-- The scene script of the test district (district 2), run when the world has loaded.
function OnStartSceneScript()
end
