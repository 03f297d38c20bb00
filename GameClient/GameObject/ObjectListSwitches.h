#pragma once
// The switches of the object manager's debug lists: while one is on, the object manager's frame update prints
// the counts of the objects of each kind ("GameObjectList") or one line per monster ("MonsterList"). The
// console commands of ObjectListAction.h flip them.
inline bool g_bShowGameObjectList = false;
inline bool g_bShowMonsterList = false;
