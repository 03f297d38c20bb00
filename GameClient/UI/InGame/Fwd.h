/*
 * Lets headers name the in-game panel without including its definition.
 */
#pragma once

class InGamePanel_cl;
