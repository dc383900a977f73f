// The utility singleton's instance; its aspects live in GXHelper<Aspect>.cpp.
#include "TessoFramework/Util/GXHelper.h"

GXHelper* GXHelper::_pHelper = nullptr;

GXHelper* GXHelper::getInstance() {
    // Never destroyed: screens may reach it while the process shuts down.
    if (!_pHelper) _pHelper = new GXHelper();
    return _pHelper;
}
