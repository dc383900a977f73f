#include "TessoFramework/Launch/LaunchServices.h"

namespace tessoFramework::launchservices {

void prepareLocalization() {}

}  // namespace tessoFramework::launchservices
