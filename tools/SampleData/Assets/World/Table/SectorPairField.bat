# The scene batch of the minimap sector road's world (maze 10083): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start, where the online roads' server also puts the player (1, 2, 3).
box 0 1 -50 -48 100 50 52 120 yaw=90
# Two sectors side by side: the northern one holds the start, the southern one begins 22 units ahead of the
# player, who walks into it with the "Up" key (toward -y).
box 7 831 -500 -20 -1000 500 500 1000
box 7 832 -500 -600 -1000 500 -20 1000
