// The services the launch starts, each in one place so the launch reads as
// its list of steps. Each forwards to the subsystem that owns the service.
#pragma once

namespace tessoFramework::launchservices {

// Creates the localisation object: search paths and text table from here on.
void prepareLocalization();

}  // namespace tessoFramework::launchservices
