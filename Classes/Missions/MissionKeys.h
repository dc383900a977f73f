// The stored-settings keys of the missions, shared by every file of the
// subsystem (progress, the day's missions, the mission centre, the gift
// boxes). A per-mission or per-box key joins the prefix, "_" and the decimal
// number: missionKey(KEY_DAILY_MISSION, 12) is "key_daily_mission_12".
#pragma once

#include <string>

// Completion flags, set by a report that reaches the target.
inline constexpr char KEY_DAILY_MISSION[] = "key_daily_mission";
inline constexpr char KEY_ACHIEVEMENT_MISSION[] = "key_achievement_mission";
// Claim flags, set by the mission centre.
inline constexpr char KEY_DAILY_MISSION_GET_REWARD[] = "key_daily_mission_get_reward";
inline constexpr char KEY_ACHIEVEMENT_MISSION_GET_REWARD[] = "key_achievement_mission_get_reward";
// Daily gift boxes 1 to 4 opened today.
inline constexpr char KEY_DAILY_MISSION_GET_GIFT_PRE[] = "key_daily_mission_get_gift_pre";
inline constexpr int kDailyGiftBoxes = 4;
// Written by the new-day refresh.
inline constexpr char KEY_DAILY_MISSION_GET_REWARD_NUM[] = "key_daily_mission_get_reward_num";
inline constexpr char KEY_IS_NEW_DAY[] = "is_new_day";
inline constexpr char KEY_IS_EVERY_DAY_FIRST_ENTER[] = "is_every_day_first_enter";

// Achievement counters (running totals for the life of the saved game).
inline constexpr char KEY_ACHIEVEMENT_LOG_IN[] = "key_achievement_log_in";                          // 2
inline constexpr char KEY_ACHIEVEMENT_THOUGH_SUB_CHAPTER[] = "key_achievement_though_sub_chapter";  // 3
inline constexpr char KEY_ACHIEVEMENT_WISH[] = "key_achievement_wish";                              // 4
inline constexpr char KEY_ACHIEVEMENT_WISH_BELOW_TOP_RARITY[] = "key_achievement_wish_below_top_rarity";  // 5
inline constexpr char KEY_ACHIEVEMENT_PK_WIN[] = "key_achievement_pk_win";                // 6
inline constexpr char KEY_ACHIEVEMENT_PK_FAIL[] = "key_achievement_pk_fail";              // 7
inline constexpr char KEY_ACHIEVEMENT_BUY_CLOTHES[] = "key_achievement_buy_clothes";      // 8
inline constexpr char KEY_ACHIEVEMENT_GET_ARTICLE[] = "key_achievement_get_article";      // 12
inline constexpr char KEY_ACHIEVEMENT_SHARE[] = "key_achievement_share";                  // 13
inline constexpr char KEY_ACHIEVEMENT_PET_TRAVEL[] = "key_achievement_pet_travel";        // 18

// Daily counters (zeroed by the new-day refresh).
inline constexpr char KEY_DAILY_THOUGH_SUB_CHAPTER[] = "key_daily_though_sub_chapter";  // 19
inline constexpr char KEY_DAILY_PK[] = "key_daily_pk";                                  // 20
inline constexpr char KEY_DAILY_SHARE[] = "key_daily_share";                            // 21
inline constexpr char KEY_DAILY_PET_TRAVEL[] = "key_daily_pet_travel";                  // 22
inline constexpr char KEY_DAILY_WISH[] = "key_daily_wish";                              // 23
inline constexpr char KEY_DAILY_BUY_CLOTH[] = "key_daily_buy_cloth";                    // 24
inline constexpr char KEY_DAILY_LOG_IN[] = "key_daily_log_in";                          // 25
inline constexpr char KEY_DAILY_PK_WIN[] = "key_daily_pk_win";                          // 26
inline constexpr char KEY_DAILY_PET_EAT[] = "key_daily_pet_eat";                        // 27

// "<prefix>_<number>".
inline std::string missionKey(const char* prefix, int number) { return std::string(prefix) + "_" + std::to_string(number); }
