#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Schema/Enums.h"

namespace Zorvala {

class InstancePlayer;

/// The player's name, level and tallies, and the way to change the gender.
class PagePlayerProfile : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePlayer>>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

protected:
    void OnCreate() override;

private:
    void SetGender(GenderType genderType);
    Task<> ChangeGenderClicked();

    Ref<ZorvalaButton> _closeButton;
    Ref<ZorvalaButton> _changeGenderButton;
    Ref<Text> _nameLabel;
    Ref<Text> _levelLabel;
    Ref<Text> _petCollectedLabel;
    Ref<Text> _arenaWinsLabel;
    Ref<Image> _genderImage;
    Ref<Sprite> _maleSprite;
    Ref<Sprite> _femaleSprite;
};

}  // namespace Zorvala
