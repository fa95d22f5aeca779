#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/guide/guide_arrow.h"

namespace Engine {
class Text;
}

namespace Fendly {

/// Two lines that say what is going on and what to do about it: all through a ride and the way home, and for a new
/// player also in between, with arrows on the ground, until the first speed level is bought.
class NextStep : public Component {
public:
    Ref<Text> headline, line;
    Ref<Shared::GuideArrow> arrows;
    Ref<Transform> boxPad, upgradePad;

private:
    struct Advice {
        std::string headline;
        std::string line;
        Ref<Transform> place;  // where the arrows lead
    };

    void OnUpdate() override;
    Advice Advise() const;
    static Advice AdviseCaught();
    Advice AdviseBeginner() const;
};

}  // namespace Fendly
