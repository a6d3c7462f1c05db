#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// A row of marks, one for each level gained.
class PetLevelView : public Component {
public:
    void SetLevel(int level);

    void DeclareFields(Fields& fields) override;

private:
    std::vector<Ref<Node>> _levelHolders;
};

}  // namespace Zorvala
