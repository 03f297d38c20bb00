#pragma once
// Calls fn.template operator()<Record>(name) for every table in load order.
#include "GameClient/Table/TableRecords.h"

template <class Fn> void ForEachTable(Fn&& fn)
{
#define TABLE(Name, Key) fn.template operator()<Name>(#Name);
#include "GameClient/Table/TableList.inc"
#undef TABLE
}
