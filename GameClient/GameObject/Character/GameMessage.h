/*
 * Gives names to the integer ids by which messages to a character are told apart. The ids are
 * fixed by value and have gaps, so a new one needs a number not yet taken, including those that
 * come from constants.
 */
#pragma once
// The engine message ids a character handles (CMoverEx::MessageFunction). Parameters are given there; most are
// pointers to the sender's data.
#include "Platform/GamePlugin/ScopeHitReport.h"

#include <cstdint>

enum GameMessage : int32_t
{
    GAME_MSG_ALPHA_IN = 2,
    GAME_MSG_ALPHA_OUT = 3,
    GAME_MSG_IGNORED_4 = 4,
    GAME_MSG_PLAY_SOUND = 8,
    GAME_MSG_REVIVE_DIRECTING = 9,
    GAME_MSG_PROJECTION_TILE_END = 10,
    // The hit ids take their values from constants instead of literals, so a change there carries
    // over to this enum.
    GAME_MSG_ATTACK_JUDGMENT = kScopeHitMessage,
    GAME_MSG_CARRIER_RELEASE = 13,
    GAME_MSG_ENTITY_HIT = kEntityHitMessage,
    GAME_MSG_CARRIER_CLEAR = 15,
    GAME_MSG_LOAD_COLLISION = 16,
    GAME_MSG_CREATE_RIGID_BODY = 17,
    GAME_MSG_CHAIN_END = 18,
    GAME_MSG_IGNORED_19 = 19,
    GAME_MSG_ATTACK_JUDGMENT_2 = kScopeHitMessage2,
    GAME_MSG_IGNORED_21 = 21,
    GAME_MSG_CHANGE_BGM = 22,
    GAME_MSG_SCREEN_FADE = 23,
    GAME_MSG_SHOW_PLAYERS = 24,
    GAME_MSG_MUTE_BGM = 25,
    GAME_MSG_SHOW_MONSTERS = 26,
    GAME_MSG_PERFORMANCETRAVELER = 27,
    GAME_MSG_CAMERA_VECTORS = 28,
    GAME_MSG_SCREEN_FADE_IN = 29,
    GAME_MSG_SCREEN_FADE_OUT = 30,
    GAME_MSG_CHECK_SAFE_HEIGHT = 100,
    GAME_MSG_SET_FLY = 102,
};
