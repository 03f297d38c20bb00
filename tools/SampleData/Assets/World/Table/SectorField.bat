# The scene batch of the sector road's world (maze 10052): one box per line,
# box <type> <id> <min x y z> <max x y z> key=value...
# The start: the test player is placed at its centre (facing -y).
box 0 1 -50 -360 100 50 -260 120 yaw=90
# Two sectors: a small one around the start, titled "Misty Hall" (UI text 47031), and a large one around it.
# Where they overlap the player belongs to the first listed (the lower id), so walking out of the small one in
# any direction enters the large one before it leaves the small one.
box 7 31 -40 -350 -50 40 -270 300 title=47031
box 7 32 -2000 -3000 -50 2000 1000 300
# Around the start, a script box: entering it (once the world is shown) calls the scene script's OnBossArrives,
# which brings a boss into the small sector beside the player.
box 11 40 -60 -370 -50 60 -250 300 function=OnBossArrives kind=4
