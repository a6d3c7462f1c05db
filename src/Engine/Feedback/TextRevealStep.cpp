/*
 * Tweens the number of visible characters from zero to the text's count at a constant rate, so a
 * longer text takes longer: 10 characters at 0.03 seconds each take 0.3 seconds.
 */
#include "Engine/Feedback/TextRevealStep.h"

#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(TextRevealStep);

void TextRevealStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Required("target", _target);
    fields.Optional("secondsPerLetter", _secondsPerLetter);
}

Task<> TextRevealStep::PerformAsync(CancelToken token) {
    Stop();
    if (!_target) return {};
    const Ref<Text> text = _target.Lock();
    const float count = static_cast<float>(text->CharacterCount());
    const auto show = [=](float shown) {
        // Rounds down, so 4.7 shows four characters; at the full count the limit is lifted.
        text->SetVisibleCharacters(shown < count ? FloorToInt(shown) : Text::kAllCharacters);
    };
    show(0);
    _typing = Tween::Number(text, 0, count, count * _secondsPerLetter, show, Ease::Linear);
    return _typing.Wait();
}

}  // namespace Zorvala
