#include "engine/base/ref.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/base/fault.h"

namespace Engine {

void Detail::ThrowEmptyRef(const char* signature) {
    // The signature ends in "[T = Name]". Unlike typeid, it also names an incomplete type.
    std::string_view type = signature;
    type.remove_prefix(type.rfind("T = ") + 4);
    type.remove_suffix(1);
    throw Fault(fmt::format("an empty Ref<{}> was used", type));
}

}  // namespace Engine
