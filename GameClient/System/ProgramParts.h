#pragma once
// What start-up gives the parts below it, so that they need not reach up for it: the in-game panel its slot
// table (which knows every dialog), the tables where their settings come from (the configuration object) and the
// configuration where its open classes come from (the class table).
// Start-up connects them first of all; every test program does so too before its tests.
void ConnectProgramParts();
