#pragma once
// Every table record. Prefer the one header of the records a file uses.
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
