#pragma once
// Forward declarations of the table manager, its reader and every table record.
class GameTableManager;
class TableFileReader;

#define TABLE(Name, Key) struct Name;
#include "GameClient/Table/TableList.inc"
#undef TABLE
