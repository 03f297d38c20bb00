#pragma once
// Plays an animation on a plain engine entity (one that is no character, such as a player's cut-scene double).
class VisAnimControl_cl;
class VisBaseEntity_cl;

// Looks the sequence up by name in the model's sequence sets, then in the set file named after the model and the
// animation ("<model>_<name>.anim", added to the model), then takes the model's first usable sequence. Returns
// the last control made; null without a model, without sequence sets or without a sequence to play.
VisAnimControl_cl* PlayEntityAnimation(VisBaseEntity_cl* entity, const char* name, bool loop);
