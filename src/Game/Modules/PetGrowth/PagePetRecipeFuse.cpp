/*
 * Previews the pet that a recipe makes above a list of the materials held, and asks the server to
 * combine them. The list is display only: FuseClicked goes back to the recipe for the price. A
 * failure leaves the page open with a message, and a success closes it.
 */
#include "Game/Modules/PetGrowth/PagePetRecipeFuse.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/InstanceResource.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/PetGrowth/HeldMaterials.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetRecipeFuse);

void PagePetRecipeFuse::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("fuseButton", _fuseButton);
    fields.Required("newPet", _newPet);
    fields.Required("costView", _costView);
}

void PagePetRecipeFuse::OnCreate() {
    _closeButton->OnClick(this, &PagePetRecipeFuse::ClosePage);
    _fuseButton->OnClickAsync(this, &PagePetRecipeFuse::FuseClicked);
    _costView->CustomUpdateCompAction = {this, &PagePetRecipeFuse::CustomUpdateCompAction};
}

void PagePetRecipeFuse::TransitInStarted() {
    _instancePetRecipe = Data().Data;
    _newPet->SetUi(_instancePetRecipe->Pet()).Forget();
    // The models carry the stock in place of the price, which is why CustomUpdateCompAction can
    // read a quantity of 0 as none held.
    _costView->SetModels(HeldMaterials(_instancePetRecipe));
    ZorvalaPage::TransitInStarted();
}

void PagePetRecipeFuse::CustomUpdateCompAction(const Ref<InstanceResource>& material,
                                               const Ref<ZorvalaResourceIconView>& icon) {
    icon->SetDesaturated(material->Quantity() == 0);
    // The icon writes nothing for none, and the player is to see that none is held.
    if (material->Quantity() == 0) icon->SetQuantity("0");
}

Task<> PagePetRecipeFuse::FuseClicked() {
    if (_fuseClicked) co_return;
    // A shortage is caught here and spares the server call. The flag is not yet raised at this
    // point, so the player can click again.
    if (!ZorvalaResourceManager::Instance().HasSufficientResource(_instancePetRecipe->RecipeCost())) {
        MainAppDialogues::ShowGenericDialogue("Error", "Does not have enough resource", "Okay");
        co_return;
    }

    const ScopeGuard running = RaiseFlag(_fuseClicked);
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [id = _instancePetRecipe->RecipeId()](APIManager& api) { return api.CombinePetAsync(id); });
    // The server's own message is shown. The guard lowers the flag on return, so the same page can
    // try once more.
    if (!answer.IsOk()) {
        MainAppDialogues::ShowGenericDialogue("Error", answer.Message, "Okay");
        co_return;
    }
    ClosePage();
    MainAppDialogues::ShowGenericDialogue("Success", "Pet successfully fused", "Okay");
}

}  // namespace Zorvala
