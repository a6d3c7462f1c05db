#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class FeedbackPlayer;
class MainUiCanvas;

/// Makes the main canvas permanent, shows the splash and moves on to the title scene.
class SetupScene : public Component {
public:
    /// Applies the stored settings of the effects and of the music.
    static void LoadSoundSetting();
    static void LoadBGMSetting();

    void DeclareFields(Fields& fields) override;

protected:
    void Start() override { InitAsync().Forget(); }
    /// The splash art is shown once in a run: it goes with the scene rather than stay for a page that may want it.
    void OnDestroy() override;

private:
    Task<> InitAsync();

    Ref<MainUiCanvas> _mainUiCanvas;
    Ref<FeedbackPlayer> _bgmFadeOut;
};

}  // namespace Zorvala
