# The scene batch of the minimap sector road's world (maze 10083): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start, where the online roads' server also puts the player (1, 2, 3).
box 0 1 -50 -48 100 50 52 120 yaw=90
# Two sectors side by side: the northern one holds the start, the southern one begins 22 units ahead of the
# player, who walks into it with the "Up" key (toward -y).
box 7 831 -500 -20 -1000 500 500 1000
box 7 832 -500 -600 -1000 500 -20 1000
# A portal of the northern sector, away from the player's way, that leads into the southern one: once the player
# has left the northern sector for the southern, the minimap lights it (frame 4) and its effect comes on.
box 5 5 -320 280 -50 -280 320 200 jump=1 map=10001 nextsector=832
# An interaction box (interaction object 1, a lantern post) in each sector, beside the player's way: the minimap
# flags the one of the player's sector.
box 12 6 180 80 100 220 120 120 interaction=1
box 12 7 180 -170 100 220 -130 120 interaction=1
