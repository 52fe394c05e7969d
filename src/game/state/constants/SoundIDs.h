/*
 * Numbers the sound effects from 1 to 51 without a gap: interface sounds first, then the SOUND_CB_
 * ones by entry, attack, death and skill. Music counts from 1 on its own. IDs.h draws the whole
 * namespace in, so these names are also reachable through IDs.
 */
#pragma once

// The ids by which the sound manager plays effects and music.
namespace Pellbolt::SoundIDs {

inline constexpr int SOUND_UI_POPUP_OPEN = 1;
inline constexpr int SOUND_UI_POPUP_CLOSE = 2;
inline constexpr int SOUND_UI_BUTTON_CLICK = 3;
inline constexpr int SOUND_UI_UPGRADE = 4;
inline constexpr int SOUND_UI_BUTTON_INACTIVE = 5;
inline constexpr int SOUND_UI_CHEST_OPEN = 6;
inline constexpr int SOUND_UI_SLOT_SPIN = 7;
inline constexpr int SOUND_UI_BUY_BY_GOLD = 8;
inline constexpr int SOUND_UI_VICTORY = 9;
inline constexpr int SOUND_UI_REWARD_RECEIVED = 10;
inline constexpr int SOUND_UI_ITEM_RECEIVED = 11;
inline constexpr int SOUND_UI_PRESTIGE_SUCCESS = 12;
inline constexpr int SOUND_UI_FUSE_SUCCESS = 13;
// New effects fit best after the last number, 52 being the next one free; a number put in between
// would shift all that follow.
inline constexpr int SOUND_CB_BOSS_IN = 14;
inline constexpr int SOUND_CB_BOSS_OUT = 15;
// The suffix is a label and no offset: SOUND_CB_ATTACK_A0 + 7 is 23, which is A9, while A7 is 21.
inline constexpr int SOUND_CB_ATTACK_A0 = 16;
inline constexpr int SOUND_CB_ATTACK_A1 = 17;
inline constexpr int SOUND_CB_ATTACK_A2 = 18;
inline constexpr int SOUND_CB_ATTACK_A3 = 19;
inline constexpr int SOUND_CB_ATTACK_A4 = 20;
inline constexpr int SOUND_CB_ATTACK_A7 = 21;
inline constexpr int SOUND_CB_ATTACK_A8 = 22;
inline constexpr int SOUND_CB_ATTACK_A9 = 23;
inline constexpr int SOUND_CB_ATTACK_A14 = 24;
inline constexpr int SOUND_CB_ATTACK_E5 = 25;
inline constexpr int SOUND_CB_ATTACK_E7 = 26;
inline constexpr int SOUND_CB_ATTACK_E9 = 27;
inline constexpr int SOUND_CB_ATTACK_E20 = 28;
inline constexpr int SOUND_CB_DIE_A7 = 29;
inline constexpr int SOUND_CB_DIE_A11 = 30;
inline constexpr int SOUND_CB_DIE_A6 = 31;
inline constexpr int SOUND_CB_DIE_E9 = 32;
inline constexpr int SOUND_CB_DIE_A10 = 33;
inline constexpr int SOUND_CB_DIE_A13 = 34;
inline constexpr int SOUND_CB_DIE_E0 = 35;
inline constexpr int SOUND_CB_DIE_E4 = 36;
inline constexpr int SOUND_CB_DIE_E5 = 37;
inline constexpr int SOUND_CB_DIE_E13 = 38;
inline constexpr int SOUND_CB_DIE_E18 = 39;
inline constexpr int SOUND_CB_DIE_E21 = 40;
// Out of order as well, with A6 before A3: SOUND_CB_SKILL_A0 + 6 is 47, which is A8.
inline constexpr int SOUND_CB_SKILL_A0 = 41;
inline constexpr int SOUND_CB_SKILL_A1 = 42;
inline constexpr int SOUND_CB_SKILL_A6 = 43;
inline constexpr int SOUND_CB_SKILL_A3 = 44;
inline constexpr int SOUND_CB_SKILL_A14 = 45;
inline constexpr int SOUND_CB_SKILL_A7 = 46;
inline constexpr int SOUND_CB_SKILL_A8 = 47;
inline constexpr int SOUND_CB_SKILL_A9 = 48;
inline constexpr int SOUND_CB_SKILL_A10 = 49;
inline constexpr int SOUND_CB_SKILL_A12 = 50;
inline constexpr int SOUND_CB_SKILL_A13 = 51;

// Shares the number 1 with SOUND_UI_POPUP_OPEN, so the number alone doesn't tell music from an
// effect; the caller has to know which it holds.
inline constexpr int MUSIC_BG = 1;

} // namespace Pellbolt::SoundIDs
