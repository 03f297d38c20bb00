# The scene batch of the channel road's open field (maze 10087, of kind 5, on the minimap sector road's ground):
# one box per line, box <type> <id> <min x y z> <max x y z> key=value...
# The start, where the online roads' server also puts the player (1, 2, 3).
box 0 1 -50 -48 100 50 52 120 yaw=90
# The special event box (type 18) around the start: the player stands in it on arrival and walks out of it with the
# "Up" key (toward -y) past its edge 22 units ahead.
box 18 1801 -500 -20 -1000 500 500 1000
