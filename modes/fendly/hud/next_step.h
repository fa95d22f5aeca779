#pragma once

#include "engine/ui/text.h"
#include "modes/fendly/fendly.h"

namespace Fendly {

/// A line at the foot of the screen that says what to do now: always on the way home with a zibbit, and for a new
/// player until the first speed level is bought.
class NextStep : public Component {
public:
    Ref<Text> line;
    Ref<Text> prize;  // above it: what is at stake in an escape

private:
    void OnUpdate() override;
};

}  // namespace Fendly
