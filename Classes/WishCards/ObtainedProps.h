// The obtained popups of props a draw has granted already, shown one after
// the other; onDone runs once the last one is dismissed. The reveals only
// show through it: it changes no store. An empty list shows nothing and
// never calls back.
//
// Until the one-by-one popups of the popups folder land, a stand-in shows
// them: a full-screen "bg" panel over the running scene (z 65535) with the
// prop's name in "txt_name"; a tap on it moves to the next prop.
#pragma once

#include <functional>
#include <vector>

class Prop;

namespace obtainedprops {

void show(const std::vector<Prop*>& props, const std::function<void()>& onDone);

}  // namespace obtainedprops
