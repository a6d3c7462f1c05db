#include "Game/Runtime/PageManager/Loader/PageLoaders.h"

#include "Game/Runtime/PageManager/IPage.h"
#include "Game/Runtime/Util/Console.h"

namespace Zorvala {

Task<> ResourcePageLoader::LoadPageAsync(PageHandle pageModel) {
    if (!World::Get<Layouts>().Exists(pageModel->Address)) {
        Warn(pageModel->Address);
        co_return;
    }
    const Ref<Node> root = Instantiate(pageModel->Address);
    const Ref<IPage> page = root->GetComponent<IPage>();
    const IPage* pointer = page.Get();
    if (!pointer || TypeName(typeid(*pointer)) != pageModel->ComponentName) {
        root->Destroy();
        Warn(pageModel->ComponentName + " component");
        co_return;
    }
    root->Fill();
    page->SetPageModel(pageModel);
    pageModel->SetPage(page);
}

Task<> ResourcePageLoader::UnLoadPageAsync(PageHandle pageModel) {
    const Ref<IPage> page = pageModel->Page();
    if (!page.Get()) co_return;
    page->PageObject()->Destroy();
    pageModel->SetPage(nullptr);
    co_await NextFrame();
}

void ResourcePageLoader::Warn(const std::string& missing) const {
    Console::LogWarning(TypeName(typeid(*this)), missing + " does not exist! Please check the project's content.");
}

}  // namespace Zorvala
