#pragma once
// The stat formulas of the item tooltip. Each product and each bracketed sum is kept as a 32-bit float before
// it is combined, and the sums inside a bracket are formed in double precision, so the tooltip shows the
// numbers the server computes.

// (a + b·c), raised by (e + g + i) percent of itself, plus (d + f + h).
float CalcStatPercentBonus(float a, float b, float c, float d, float e, float f, float g, float h, float i);
// a·100 + b + c + d.
float CalcStatHundredfold(float a, float b, float c, float d);
// ((c + e + g) + b·10·a), raised by (d + f + h) percent; x is not used.
float CalcStatScaledBonus(float x, float a, float b, float c, float d, float e, float f, float g, float h);
// ((c + e + g) + a·b), raised by (d + f + h) percent.
float CalcStatProductBonus(float a, float b, float c, float d, float e, float f, float g, float h);
