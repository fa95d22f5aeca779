#pragma once

#include "modes/glastor/glastor.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Glastor {

/// A reward's panel, which the interface carries by name and which does nothing of its own.
class RewardPanel : public BaseUI {
public:
    Ref<Image> iconImage;
};

}  // namespace Glastor
