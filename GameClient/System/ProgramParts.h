#pragma once
// What start-up gives the parts below it, so that they need not reach up for it: the in-game panel its slot
// table (which knows every dialog) and the tables where their settings come from (the configuration object).
// Start-up connects them first of all; every test program does so too before its tests.
void ConnectProgramParts();
