#pragma once
// The member count of a league against the member limit of its level, as every league window shows it
// (UI text 49970: "{0}" the members, "{1}" the limit, 0 for a level without a row).
#include <cstdint>
#include <string>

std::u16string LeagueMemberCountText(int32_t members, int32_t level);
