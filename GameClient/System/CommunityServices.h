#pragma once
// Hands the community manager the texts, the server clock, the friend-request alarm and the community dialog it
// reaches above its layer. Start-up calls it once; tests that play the community's messages call it too.
void InstallCommunityServices();
