/*
 * Counts a text's number towards a target with a tween that writes a whole number at each step,
 * and words each number as `showType` asks.
 */
#include "ui/widgets/DTextField.h"

#include "data/GlobalFunction.h"
#include "platform/core/Text.h"
#include "platform/core/Tweens.h"

namespace GameWorld::UI::Component {
namespace {

constexpr int kLongestPlainNumber = 99999;
constexpr float kUnitsPerPercent = 100;

}  // namespace

void DTextField::tween(int64_t value, float time) {
    stopPlay();
    if (time <= 0) {
        setValueNum(value);
        return;
    }
    // Starting from the number on show lets an interrupted count go on without a jump.
    const auto from = static_cast<double>(valueNum());
    _tween = tweens().value(this, from, static_cast<double>(value), time,
                            [this](double counted) { setValueNum(truncToInt<int64_t>(counted)); });
}

void DTextField::stopPlay() {
    if (_tween) _tween->kill();
}

std::string DTextField::formatValue(int64_t value) const {
    if (showType == Percent) return toText(static_cast<float>(value) / kUnitsPerPercent) + '%';
    // The limit itself is still plain: 99999 is written out, 100000 is shortened.
    const bool isShort = showType == Short || (showType == ShortWhenLong && value > kLongestPlainNumber);
    return isShort ? GlobalFunction::numToStr(saturate(value)) : std::to_string(value);
}

}  // namespace GameWorld::UI::Component
