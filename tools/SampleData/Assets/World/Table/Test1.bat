# The scene batch of the test district (district 2): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
box 0 1 -50 -50 0 50 50 20 yaw=0
# Two gathering boxes of interaction object 1 (reached within 300 units), behind the start and far ahead of it:
# the gathering road's server switches them and lets the player gather at the near one.
box 12 2 -20 -420 0 20 -380 20 interaction=1
box 12 3 -20 1480 0 20 1520 20 interaction=1
# A portal far out to the east, the goal of the quest road's quest "Reeds", at which the compass points.
box 5 22 3900 -100 -100 4100 100 300 jump=2 target=9
