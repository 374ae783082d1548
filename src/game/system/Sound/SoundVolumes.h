/*
 * Names the base volumes of sounds as gain factors in steps of 0.1, so level 70 is the factor 0.7.
 */
#pragma once

namespace game {

// Base volumes of sounds, in per cent. Above 100 they amplify.
inline constexpr double VOLME_0 = 0.0;
inline constexpr double VOLME_10 = 0.1;
inline constexpr double VOLME_20 = 0.2;
inline constexpr double VOLME_30 = 0.3;
inline constexpr double VOLME_40 = 0.4;
inline constexpr double VOLME_50 = 0.5;
inline constexpr double VOLME_60 = 0.6;
inline constexpr double VOLME_70 = 0.7;
inline constexpr double VOLME_80 = 0.8;
inline constexpr double VOLME_90 = 0.9;
// At this level a sound plays at exactly the user's volume, since the two are multiplied.
inline constexpr double VOLME_100 = 1.0;
inline constexpr double VOLME_110 = 1.1;
inline constexpr double VOLME_120 = 1.2;
inline constexpr double VOLME_130 = 1.3;
inline constexpr double VOLME_140 = 1.4;
inline constexpr double VOLME_150 = 1.5;
inline constexpr double VOLME_160 = 1.6;
inline constexpr double VOLME_170 = 1.7;
inline constexpr double VOLME_180 = 1.8;
inline constexpr double VOLME_190 = 1.9;
inline constexpr double VOLME_200 = 2.0;
inline constexpr double VOLME_210 = 2.1;
inline constexpr double VOLME_220 = 2.2;
inline constexpr double VOLME_230 = 2.3;
inline constexpr double VOLME_240 = 2.4;
// Registration in MySoundManager cuts larger volumes down to this one, so a higher level added
// here would need that limit raised too.
inline constexpr double VOLME_250 = 2.5;

}  // namespace game
