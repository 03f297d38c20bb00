# The scene batch of the cut-scene world (maze 10004): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre.
box 0 1 -50 -50 100 50 50 120 yaw=0
# Where the test player arrives (the start, or the test client's own test position): a cut-scene box that plays
# the world's intro once, when the player is first in it.
box 14 2 -100 -400 0 100 100 300 cutscene=Cutscene/CinemaField_Intro.cut
# A portal far from the start, which the maps show once the world has loaded: the minimap by where it leads, the
# world map also by its name.
box 5 3 2950 -50 100 3050 50 120 jump=1 map=10001 uistring=7101
# The sector around the start and the cut-scene box: the world's portal, far away, is the sector's own, so the
# minimap shows it from the sector.
box 7 4 -500 -500 -1000 500 500 1000 sectorportal=3
