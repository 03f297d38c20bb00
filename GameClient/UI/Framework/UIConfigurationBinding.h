#pragma once
// Copies what the UI reads of the configuration into the UI environment and lets window activation apply and
// give back the game's mouse speed. Start-up calls it before UIManager::CreateUI; the option code calls it
// again after a resolution change, before UIManager::OnResolutionChanged.
class CGeneral;

void ApplyUIConfiguration(CGeneral& general);
