# The scene batch of the grab road's world (maze 10044): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre, turned by 90 degrees.
box 0 1 -50 -360 100 50 -260 120 yaw=90
