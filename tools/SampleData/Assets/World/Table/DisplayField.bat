# The scene batch of the display road's world (maze 10080): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre (facing -y).
box 0 1 -50 -360 100 50 -260 120 yaw=90
