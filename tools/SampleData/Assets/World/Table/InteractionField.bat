# The scene batch of the interaction road's world (maze 10042): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre (facing -y).
box 0 1 -50 -360 100 50 -260 120 yaw=90
# An interaction box of interaction object 1 (reached within 300 units, a one-second interaction) 160 units
# ahead of the start.
box 12 2 -20 -490 100 20 -450 120 interaction=1
