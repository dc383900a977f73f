#include "platform/ui/LayoutParameter.h"

namespace engine {
namespace ui {

LayoutParameter* LayoutParameter::create() { return createAutoreleased<LayoutParameter>(); }

}  // namespace ui
}  // namespace engine
