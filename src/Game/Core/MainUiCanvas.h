#pragma once

#include <vector>

#include "Game/Common/DelayBlockerView.h"

namespace Zorvala {

class AddressablePageLoader;
class Camera;
class Canvas;
class CollectResourceView;
class EventMilestoneNotificationBar;
class MainLeftMenuView;
class MainMenuView;
class MainRightMenuView;
class MultiHolderLayerController;
class NetworkLogin;
class PageController;
class ScreenTapDetector;
class TimeOutView;
class TransitionView;

/// The permanent UI canvas: the six page layers, the blockers, the covers and the views that outlive every scene.
class MainUiCanvas : public Component {
public:
    /// Connects the canvas to the UI camera and to the page manager.
    void Init(const Ref<Camera>& uiCamera);
    const Ref<Zorvala::Canvas>& Canvas() const { return _canvas; }

    void DeclareFields(Fields& fields) override;

    Ref<BlockerView> UiBlockerView;
    Ref<BlockerView> UiWhiteBlockerView;
    Ref<DelayBlockerView> RobotLoaderView;
    Ref<Zorvala::TimeOutView> TimeOutView;
    Ref<TransitionView> SceneTransitionView;
    Ref<TransitionView> UiTransitionView;
    Ref<Zorvala::MainMenuView> MainMenuView;
    Ref<Zorvala::MainLeftMenuView> MainLeftMenuView;
    Ref<Zorvala::MainRightMenuView> MainRightMenuView;
    Ref<Zorvala::CollectResourceView> CollectResourceView;
    Ref<Zorvala::EventMilestoneNotificationBar> EventMilestoneNotificationBar;
    Ref<Zorvala::ScreenTapDetector> ScreenTapDetector;
    Ref<Zorvala::NetworkLogin> NetworkLogin;

private:
    /// Made by Init and handed to the page manager.
    Ref<Zorvala::PageController> _pageController;
    Ref<AddressablePageLoader> _pageLoader;
    Ref<MultiHolderLayerController> _layerController;
    Ref<Zorvala::Canvas> _canvas;
    std::vector<Ref<Node>> _layers;
};

/// Short for MainApp::Instance().MainUiCanvas().
const Ref<MainUiCanvas>& MainCanvas();

/// Keeps the player's touches away until the guard ends.
ScopeGuard BlockInput();

}  // namespace Zorvala
