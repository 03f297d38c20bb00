# The scene batch of the gate district (district 4, on the test district's scene): its maze gates and the tower gate, in which the
# entrance roads start. box <type> <id> <min x y z> <max x y z> key=value...
# The maze gate to the west (portal 51), which shows its entrance.
box 5 23 -2050 -50 -100 -1950 50 300 jump=1 gui=51 showgui=1
# The casual raid gate north of it (portal 52).
box 5 24 -2050 360 -100 -1950 460 300 jump=1 gui=52 showgui=1
# The infinite tower's gate east of the raid gate (portal 25), which shows the tower's entrance.
box 5 25 -2050 770 -100 -1950 870 300 jump=6
