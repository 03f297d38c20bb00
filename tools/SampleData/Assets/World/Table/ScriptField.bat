# The scene batch of the script road's world (maze 10003): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre, turned by 90 degrees.
box 0 1 -50 -360 100 50 -260 120 yaw=90
# Around the start, a script box: entering it calls the scene script's OnEnterField once the world is shown.
box 11 2 -60 -370 90 60 -250 130 function=OnEnterField kind=4
