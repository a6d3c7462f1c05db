#include "Game/Modules/Tutorial/Pages/PageMaskedPointer.h"

#include "Engine/Core/Time.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/CutOutMask.h"
#include "Engine/Ui/Image.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/Tutorial/Pages/PageCompactRobotDialogue.h"
#include "Game/Modules/Tutorial/TutorialManager.h"
#include "Game/Util/UiRectUtil.h"

namespace Zorvala {

namespace {

/// Below this height on the screen, as a share of it, the hand would leave the screen and points from above.
constexpr float kLowestUprightHand = 0.12f;
constexpr float kHalfTurn = 180;
/// Where on the target's edge the fingertip rests: this share of half its width from its middle, towards the side
/// that the hand leans to. The hand then hangs beside what lies right under the target's middle, such as the counter
/// under the roll button.
constexpr float kFingertipAlongEdge = 0.75f;

}  // namespace

ZORVALA_COMPONENT(PageMaskedPointer);

void PageMaskedPointer::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("guide", _guide);
    fields.Required("cutOut", _cutOut);
    fields.Required("button", _button);
    fields.Required("pointer", _pointer);
    fields.Required("highlight", _highlight);
    fields.Required("screen", _screen);
    fields.Required("sfxClick", _sfxClick);
    fields.Required("holdDuration", _holdDuration);
}

void PageMaskedPointer::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    if (Data().Hold) {
        _button->OnPress(this, &PageMaskedPointer::Pressed);
        _button->OnRelease(this, &PageMaskedPointer::Released);
    } else {
        _button->OnClick(this, &PageMaskedPointer::Tapped);
    }
    SetMask();
    SetPointer();
}

void PageMaskedPointer::SetMask() {
    _target = Data().MaskRectTarget;
    _screen->SetAlpha(Data().ScreenOpacity);
    _cutOut->FitTo(_target);
    FollowTarget();
}

void PageMaskedPointer::SetPointer() {
    _pointer->SetActive(Data().ShowPointer);
    _pointerOffset = Data().PointerPositionOffset;
    FollowTarget();
}

void PageMaskedPointer::LateUpdate() {
    _guide->SetActive(!IsCovered());
    FollowTarget();
}

// An announcement that comes up in the middle of a step is drawn below this page's layer, yet it is what the player
// has to read and tap first. The robot's words belong to the step.
bool PageMaskedPointer::IsCovered() const {
    const std::vector<Ref<IPage>> pages = PageManager::Instance().PageController()->Pages();
    const auto self = std::ranges::find(pages, GetNode(), &IPage::PageObject);
    return std::any_of(self == pages.end() ? self : std::next(self), pages.end(), [](const Ref<IPage>& page) {
        return !PageController::IsExactly(page, typeid(PageCompactRobotDialogue));
    });
}

// The control may still be sliding in when the page opens.
void PageMaskedPointer::FollowTarget() {
    if (!_target) return;
    UiRectUtil::FitTo(_highlight, _target);
    if (!Data().FullScreenTap) UiRectUtil::FitTo(ButtonRect(), _target);

    // The hand hangs from the fingertip, below the target or, near the bottom, above it, and leans towards the
    // middle of the screen, or to the right from the middle itself, so that it neither hides what it points at nor
    // leaves the screen.
    const Rect screen = GetNode()->LocalRect();
    const Vec2 target = _highlight->LocalPosition().XY();
    const bool fromAbove = target.Y - screen.Min.Y < screen.Height() * kLowestUprightHand;
    const float side = target.X < screen.Center().X + 1 ? 1.f : -1.f;
    const bool mirrored = fromAbove == (side > 0);
    _pointer->SetRotation(fromAbove ? kHalfTurn : 0);
    _pointer->SetScale({mirrored ? -1.f : 1.f, 1, 1});
    const Vec2 half = _highlight->Size() / 2;
    _pointer->SetAnchoredPosition(Vec2{side * half.X * kFingertipAlongEdge, fromAbove ? half.Y : -half.Y} +
                                  _pointerOffset);

    // A control with its neighbours close round it says in its layout where the fingertip goes and how the hand
    // leans, in its node "pointerSpot".
    if (const Ref<Node> spot = _target->Find("pointerSpot")) {
        _pointer->SetRotation(spot->Rotation());
        _pointer->SetScale({spot->Scale().X < 0 ? -1.f : 1.f, 1, 1});
        _pointer->SetAnchoredPosition(spot->AnchoredPosition() + _pointerOffset);
    }
}

void PageMaskedPointer::Tapped() {
    const Ref<PageCompactRobotDialogue> dialogue = TutorialManager::RobotCompactDialogue();
    if (!dialogue || dialogue->IsRevealed()) return DoClick();
    _sfxClick->Play();
    dialogue->RevealAll();
}

void PageMaskedPointer::Pressed() {
    if (_clicked) return;
    Data().OnPointerPressed(this);
    _pressedTime = Time::Real();
    HoldTimerAsync().Forget();
}

Task<> PageMaskedPointer::HoldTimerAsync() {
    co_await DelaySeconds(_holdDuration, _pressedToken.ResetToken());
    if (!IsDestroyed()) DoClick();
}

void PageMaskedPointer::Released() {
    _pressedToken.CancelToken();
    Data().OnPointerReleased(this);
    if (Time::Real() - _pressedTime >= _holdDuration) DoClick();
}

void PageMaskedPointer::DoClick() {
    if (std::exchange(_clicked, true)) return;
    _sfxClick->Play();
    Data().OnPointerClicked(this);
}

}  // namespace Zorvala
