// Stored settings the hub shares with the launch.
#pragma once

// True after every launch; the hub greets the player once and writes false.
inline constexpr char KEY_FIRST_ENTER_MAIN_INTERFACE[] = "isFirstEnterMainInterface";
