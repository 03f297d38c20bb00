# The scene batch of the maze messages road's maze (maze 10090, on the test field's ground).
# The start: the player is placed at its centre, turned by 90 degrees.
box 0 1 -50 -360 100 50 -260 120 yaw=90
# A quest-move box far out in the marsh that the server switches off.
box 13 24 5000 -100 -1000 5200 100 1000
# A Lua-function box far out in the marsh whose function the server confirms.
box 11 25 5500 -100 -1000 5700 100 1000 function=OnReedGate kind=3
# An interaction box of interaction object 1 beside the start, whose row names no enabling episode: its object
# stays hidden.
box 12 27 -20 -180 100 20 -140 120 interaction=1
# A spawn box whose monsters the server spawns and reports dead.
spawnbox 26 300 300 110 key=ReedCrab
