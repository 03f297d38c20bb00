-- The scene script of the sector road's world (maze 10052): its two sector boxes are all there is.
function OnStartSceneScript(player, party)
    print("[script] the sector field is empty")
end
