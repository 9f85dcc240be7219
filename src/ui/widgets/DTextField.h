#pragma once

#include "Game.h"
#include "platform/ui/Text.h"

namespace GameWorld::UI::Component {

/// A text whose number can count up or down. Once the game has started, every text of a package is one.
class DTextField : public ui::Text {
public:
    enum ShowType {
        Plain = 0,
        /// With "K", "M" and so on.
        Short = 1,
        /// The value counts hundredths of a percent.
        Percent = 2,
        /// Plain up to five digits.
        ShortWhenLong = 3,
    };

    int showType = Plain;

    /// Counts from the number on show to `value` in `time` seconds; without time it jumps there.
    void tween(int64_t value, float time);
    /// Stops counting where it is.
    void stopPlay();
    bool m_isPlay() const { return bool(_tween); }

private:
    std::string formatValue(int64_t value) const override;

    Handle<Tween> _tween;
};

}  // namespace GameWorld::UI::Component
