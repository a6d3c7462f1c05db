#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/MainApp.h"

namespace Zorvala {

/// Hands the lobby's two pieces of music to the application.
class LobbyScene : public Component {
public:
    void DeclareFields(Fields& fields) override {
        fields.Required("bgmLobby", _bgmLobby);
        fields.Required("bgmFreeRoll", _bgmFreeRoll);
    }

private:
    void Start() override {
        MainApp::Instance().BgmLobby = _bgmLobby;
        MainApp::Instance().BgmFreeRoll = _bgmFreeRoll;
    }

    Ref<FeedbackPlayer> _bgmLobby;
    Ref<FeedbackPlayer> _bgmFreeRoll;
};

ZORVALA_COMPONENT(LobbyScene);

}  // namespace Zorvala
