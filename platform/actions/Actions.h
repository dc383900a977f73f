// Everything game code needs to animate nodes: include this one header.
#pragma once

#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/actions/AppearanceActions.h"
#include "platform/actions/Easing.h"
#include "platform/actions/TransformActions.h"
