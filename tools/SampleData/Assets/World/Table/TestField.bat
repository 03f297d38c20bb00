# The scene batch of the test-client world (maze 10001): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre, turned by 90 degrees.
box 0 1 -50 -360 100 50 -260 120 yaw=90
# Two interaction boxes of interaction object 1 (reached within 300 units): one beside the start, one far away.
box 12 2 -20 -180 100 20 -140 120 interaction=1
box 12 3 -20 680 100 20 720 120 interaction=1
# Where the ferry (transport line 1) lets its riders off.
box 6 9 390 -320 100 410 -300 120 yaw=0
# The boss sector: the server's report that it is cleared starts the end of the maze.
box 7 20 2000 2000 0 2100 2100 200 sectortype=1
# The maze's gate (a portal of jump type 5 into the same maze), behind the place where the online roads put the
# player: the online gate road runs into it, and a refused world move steps the player back out of it along
# the gate's yaw (toward -y).
box 5 21 -100 60 -50 100 100 200 jump=5 map=10001 yaw=0
# A maze portal far out in the marsh (a warp of jump type 2 that asks the scene script first): the portal road's
# server warps the player into it, the warp request it sends is answered with the maze warp, and the scene
# script's cut-scene for it plays before the player is carried to the landing.
box 5 22 3900 -100 -1000 4100 100 1000 jump=2 target=9 callscript=1
# A scene-directing box far out in the marsh whose cut-scene the server has played once for everyone in the maze
# (the maze handlers road); a second time its loop count has run out.
box 4 23 4500 -100 -1000 4700 100 1000 cutscene=Cutscene/TestField_Portal.cut loop=1
# An escort of two stages along the landing: the server's report of the first stage tells the scene script and
# hands the effect on to the second (the maze handlers road).
escortpoint 901 0 -250 110 function=OnEscort value=5 next=902
escortpoint 902 0 -150 110 function=OnEscort value=6 next=0
# The sector around the start, the marsh creatures, the ferryman and the guide, and the landing: the minimap shows
# what stands in the player's sector only. Its id follows the boss sector's, so that the boss sector stays first.
box 7 30 -600 -600 -1000 600 600 1000
