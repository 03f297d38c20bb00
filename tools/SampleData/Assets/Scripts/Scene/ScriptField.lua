-- The scene script of the script road's world (maze 10003), a test-client world like maze 10001. When the world
-- has loaded it creates a guide and a monster through the object manager, finds them by name, switches the
-- guide, exempts the local player from distance clipping, asks the quest handler what the guide has for the
-- player (nothing: no quest has come), asks the monster to go, sets the guide up again under a long name and
-- tries two of the local player's methods with wrong arguments; when the player stands in the start's script
-- box, it opens the item information window for the guide, starts two panel timers and has the helper ring a
-- bell (a sound event) at the local player a moment later. It also steps the local player ten units aside, which
-- the main script sees once the play scene has activated. The last timer has the helper despawn a porter it made;
-- when the numbered timer completes, the script loads the road's cinematic talk, plays two of its talks and tells
-- the quest tracker of a warp.
local kGuide = 900001
local kMonster = 900002
local kPorter = 900003
local kPorterTable = 202

function OnStartSceneScript(player, party)
    print("[script] OnStartSceneScript: " .. swig_type(player) .. ", " .. swig_type(InGamePanel))
    local objects = Quillmarsh.ObjectManager()
    local here = Vision.hkvVec3()
    local guide = objects:CreateNpc(here, kGuide, 1, "Guide")
    print("[script] guide found by name: " .. objects:GetNpc("Guide"):GetID())
    guide:SetSwitchStatus(true)
    print("[script] guide's chat and name places: " .. guide:GetChatPosX() .. "," .. guide:GetChatPosY() .. " / "
          .. guide:GetNamePosX() .. "," .. guide:GetNamePosY())
    objects:AddClipCheckIgnoreEntityByObjectKey("MyPlayer")
    print("[script] the local player is never clipped by distance")
    print("[script] guide's quests: talk " .. QuestHandler:GetEpisodeTalkFromNPC(kGuide) .. ", something to give "
          .. tostring(QuestHandler:GetIssueEpisodeFromNPC(kGuide)))
    local monster = objects:CreateMonster(here, kMonster, 101, "Gob")
    print("[script] monster found by name: " .. objects:GetMonster("Gob"):GetID())
    monster:Destroy()
    print("[script] monster still there this frame: " .. tostring(objects:GetMonster(kMonster) ~= nil))
    -- Set up again through the mover class, the guide still runs an NPC's own set-up: its wide name holds 31 letters.
    guide:InitialObjectInfo(kGuide, 1, "AGuideWhoseNameRunsOnPastThirtyOneLetters")
    print("[script] guide set up again as \"" .. guide:GetName() .. "\"")
    -- A wrong argument names the parameter type the local player's class declares.
    print("[script] " .. select(2, pcall(function() player:InputProcess("a", 0) end)))
    print("[script] " .. select(2, pcall(function() player:LearnSkill({}) end)))
    local start = player:GetPosition()
    player:SetPosition(start.x + 10, start.y, start.z)
end

-- The script box of the start, entered once the play scene and its panel are up.
function OnEnterField(box, kind)
    print("[script] OnEnterField: box " .. box)
    local guide = Quillmarsh.ObjectManager():GetNpc(kGuide)
    InGamePanel:Toggle(Quillmarsh.eInGamePanelDialogType_ItemInfo, guide)
    InGamePanel:AddTimerEx("OnFirstTimer", 0.2)
    InGamePanel:AddTimer(7, 0.5)
    Quillmarsh.GetHelper():SetObjectBehavior(Quillmarsh.BT_Play_EVENTFMOD, "MyPlayer", "Object/Road_Bell", 0.3)
    Quillmarsh.GetHelper():SetObjectBehavior(Quillmarsh.BT_Play_WAVEFMOD, "MyPlayer", "Sounds/Road_Chime.wav", 0.3)
end

function OnTriggerSectorEvent(id, kind, object, on)
    print("[script] OnTriggerSectorEvent: " .. id .. ", " .. kind .. ", " .. swig_type(object) .. ", " .. tostring(on))
end

-- A timer added while the timers are counted comes back as nil and starts with the next frame.
function OnFirstTimer()
    print("[script] OnFirstTimer: monster gone " .. tostring(Quillmarsh.ObjectManager():GetMonster(kMonster) == nil))
    print("[script] timer added during expiry: " .. tostring(InGamePanel:AddTimerEx("OnSecondTimer", 0.2)))
end

function OnSecondTimer()
    print("[script] OnSecondTimer")
    local objects = Quillmarsh.ObjectManager()
    objects:CreateNpc(Vision.hkvVec3(), kPorter, kPorterTable, "Porter")
    Quillmarsh.GetHelper():DespawnNPC(kPorterTable, "")
    print("[script] porter despawned: " .. tostring(objects:GetNpc(kPorter) == nil)
          .. ", guide kept: " .. tostring(objects:GetNpc(kGuide) ~= nil))
end

function OnTimerComplete(id)
    print("[script] OnTimerComplete: " .. id)
    -- The scheduled behaviour's timer is named by its object's key and has rung its bell by now.
    if id ~= 7 then return end
    local talk = InGamePanel:GetCinemaTalkDialog()
    talk:LoadCinemaTalk("Scripts/CinemaTalk/CT_Road.xml")
    talk:Play(5)
    talk:RamdomPlay(2)
    print("[script] cinema talk: " .. swig_type(talk))
    InGamePanel:GetQuestAlramDialog():OnWarp(3)
end

-- The object manager reports every character it files.
function OnSpawnMonster(id, monster)
    print("[script] OnSpawnMonster " .. id .. " " .. monster:GetName())
end

function OnSpawnNpc(id, npc)
    print("[script] OnSpawnNpc " .. id)
end
