/*
 * Lets code name the game's layers as constants that turn into numbers or masks where they are
 * used. A LayerNumber holds just a name until it is first read, then asks Layers and keeps the
 * answer; a LayerBit wraps one and turns its number into a mask. LayerHelper lists both kinds by
 * name. A constant must not be read before content is open, because the first answer is kept, even
 * -1.
 */
#pragma once

#include <optional>

#include "Game.h"
#include "platform/scene/Layers.h"

namespace CoreFoundation::Helpers {

/// Reads as the number of a layer, or -1 when content names no such layer. Content is not open yet when statics are
/// made, so it is looked up on first use.
class LayerNumber {
public:
    // Keeps the pointer, not the text, so the name must outlive the object, as a literal does.
    explicit constexpr LayerNumber(const char* name) : name_(name) {}

    operator int() const {
        if (!number_) number_ = Layers::find(name_);
        return *number_;
    }

private:
    const char* name_;
    // Mutable, since the constants are const and the lookup happens in a const read.
    mutable std::optional<int> number_;
};

/// Reads as the mask of that one layer.
class LayerBit {
public:
    explicit constexpr LayerBit(const char* name) : layer_(name) {}

    // The number is looked up on the first read alone, while the mask is asked for each time.
    operator LayerMask() const { return Layers::maskOf(layer_); }

private:
    LayerNumber layer_;
};

/// The game's layers: `node.setLayer(LayerHelper::Idx_Enemy)`, `LayerHelper::Ground | LayerHelper::Water`.
struct LayerHelper {
    static inline const LayerNumber Idx_Default{"Default"};
    static inline const LayerNumber Idx_Enemy{"Enemy"};
    static inline const LayerNumber Idx_Bullet{"Bullet"};
    static inline const LayerNumber Idx_Grenade{"Grenade"};
    static inline const LayerNumber Idx_Ground{"Ground"};
    static inline const LayerNumber Idx_Puppet{"Puppet"};
    static inline const LayerNumber Idx_Logic{"Logic"};
    static inline const LayerNumber Idx_Emerge{"Emerge"};
    static inline const LayerNumber Idx_Resist{"Resist"};
    static inline const LayerNumber Idx_Item{"Item"};
    static inline const LayerNumber Idx_IgnoreItem{"IgnoreItem"};
    static inline const LayerNumber Idx_Pendant{"Pendant"};
    static inline const LayerNumber Idx_Water{"Water"};
    static inline const LayerNumber Idx_Ballute{"Ballute"};
    static inline const LayerNumber Idx_Pskill{"Pskill"};
    static inline const LayerNumber Idx_Mskill{"Mskill"};
    static inline const LayerNumber Idx_Dead{"Dead"};
    static inline const LayerNumber Idx_Player{"Player"};
    static inline const LayerNumber Idx_Pick{"Pick"};
    static inline const LayerNumber Idx_UIModel{"UIModel"};
    static inline const LayerNumber Idx_UI{"UI"};

    // These are masks, for combining with |, and an Idx_ number cannot take their place. Bullet,
    // Grenade, Emerge, Ballute, Mskill and Pick have a number only.
    static inline const LayerBit Enemy{"Enemy"};
    static inline const LayerBit Puppet{"Puppet"};
    static inline const LayerBit Pendant{"Pendant"};
    static inline const LayerBit Default{"Default"};
    static inline const LayerBit Pskill{"Pskill"};
    static inline const LayerBit Dead{"Dead"};
    static inline const LayerBit Logic{"Logic"};
    static inline const LayerBit Ground{"Ground"};
    static inline const LayerBit Resist{"Resist"};
    static inline const LayerBit Item{"Item"};
    static inline const LayerBit IgnoreItem{"IgnoreItem"};
    static inline const LayerBit Player{"Player"};
    static inline const LayerBit UIModel{"UIModel"};
    static inline const LayerBit UI{"UI"};
    static inline const LayerBit Water{"Water"};
};

}  // namespace CoreFoundation::Helpers
