# The scene batch of the furnishing road's room (maze 20313): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre.
box 0 1 -50 -210 0 50 -110 20 yaw=90
# The room's origin (room type 313 names it), yaw 0: the 10 x 8 grid of 50-unit cells lies about (0, 0).
box 6 75001 -10 -10 0 10 10 2 yaw=0
# The room box the furnishing camera keeps within, and the arrange box where the arrange button is on.
box 6 9001 -300 -250 0 300 250 300
box 6 9002 -300 -250 0 300 250 300
