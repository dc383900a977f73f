// The clothes a new player starts with, granted once on the first launch
// (stored flag "first_launch", true until then). The title scene's entry
// grants them.
#pragma once

namespace startingwardrobe {

inline constexpr char KEY_FIRST_LAUNCH[] = "first_launch";

// On the first launch: one of each starting piece whose row exists and three
// of the earrings 109004, with the spent flag, in one commit. Answers whether
// it granted.
bool grantOnce();

}  // namespace startingwardrobe
