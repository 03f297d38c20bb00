/*
 * Forward declarations for code needing only pointers or references to them.
 */
#pragma once
class ToolTip_cl;
struct ItemEquipTooltipInfo;
struct ItemTooltipInfo;
struct TooltipOption;
struct TooltipEnvironment;
struct LeagueSkillEntry;
