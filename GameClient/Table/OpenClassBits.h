#pragma once
// Which character classes the class table opens, as the configuration keeps them (start-up hands this in).
#include <cstdint>

// Bit (id / 1000, modulo 32) for every open "tb_Character_Info" row whose id is a multiple of 1000; 0 while the
// table holds none.
uint32_t CollectOpenClassBits();
