#pragma once
// The developer console's line about a fitting model: "<name>>> model(<id>) class(<class>) hidden(<0|1>)
// worn(<slot>:<item> ...) yaw(<degrees>) distance(<camera distance factor>) camera(<preset>)", or "<name>>> none"
// while the window shows no model.
class CPlayer;
class FittingPreview;

void ShowFittingPreview(const char* name, const CPlayer* model, const FittingPreview& preview);
