# The scene batch of the quest route road's field (maze 10122, on the minimap sector road's ground): one box per
# line, box <type> <id> <min x y z> <max x y z> key=value...
# The start, where the online roads' server also puts the player (1, 2, 3).
box 0 1 -50 -48 100 50 52 120 yaw=90
# The one sector the player walks in.
box 7 1221 -500 -600 -1000 500 500 1000
# The quest box (type 9) across the player's way, 260 units ahead (toward -y): the quest route's event-box warp.
box 9 1230 -500 -300 -1000 500 -260 1000
# The quest's goal (an event box of no reaction of its own), within 10 m of the quest box.
box 3 1231 -20 -560 100 20 -520 120
