#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class Image;
class Sprite;

/// One promotional banner, chosen by its index.
class PageIAP : public ZorvalaPage<ZorvalaPageParam<int>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    std::vector<Ref<Sprite>> _banners;
    Ref<Image> _banner;
    Ref<ZorvalaButton> _closeButton;
};

}  // namespace Zorvala
