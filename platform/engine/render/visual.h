#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

class PassBuilder;

/// A component that is drawn, while it runs, by every camera that shows its object's layer.
class Visual : public Component {
public:
    virtual void Submit(PassBuilder& pass) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace romp
