/*
 * Keeps each attribute of a fighter as a base value, a sum of rates and a sum of flat points, and
 * folds them into one effective value when a change arrives. A change key packs two things:
 * divided by kKindsPerId it gives the id, and the remainder gives the kind. initBaseAtt starts all
 * four maps anew, updateAtt then accumulates on top, and addAtt and subAtt feed it whole tables.
 * Health stands apart: a kHpChange moves _hp directly and leaves the maps alone.
 */
#include <algorithm>
#include <charconv>

#include "data/player/Ids.h"
#include "fight/actors/FightObject.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr int kKindsPerId = kKeysPerAttribute;
constexpr int kBaseKind = 0;
constexpr int kRateKind = 1;

int16_t idOf(int type) {
    return static_cast<int16_t>(type / kKindsPerId);
}

// An id without an entry reads as 0, and asking for it adds no entry to the map.
template <class Map>
int lookUp(const Map& map, int id) {
    const auto found = map.find(static_cast<typename Map::key_type>(id));
    return found != map.end() ? found->second : 0;
}

void addTo(OrderedMap<int16_t, int>& map, int16_t id, int value) {
    // The sum is formed in 64 bits, so two large values cannot overflow before saturate brings the
    // result back to int.
    map[id] = saturate(int64_t{map[id]} + value);
}

}  // namespace

void FightObject::setHp(int value) {
    // With a maximum of 100, 130 becomes 100 and -5 becomes 0. A missing maximum reads as 0 and so
    // forces health to 0.
    _hp = std::max(0, std::min(value, getAttValue(kMaxHp)));
}

int FightObject::getAttValue(int type) const {
    return lookUp(_att, type);
}

int FightObject::getBaseAttValue(int type) const {
    return lookUp(_base_att, type);
}

int FightObject::getRateAttValue(int type) const {
    return lookUp(_rate_att, type);
}

void FightObject::addAtt(const OrderedMap<int, int>& att, float rate) {
    for (const auto& [type, value] : att) updateAtt(type, truncToInt(static_cast<float>(value) * rate));
}

void FightObject::subAtt(const OrderedMap<int, int>& att, float rate) {
    for (const auto& [type, value] : att) updateAtt(type, truncToInt(-static_cast<float>(value) * rate));
}

void FightObject::initBaseAtt(const OrderedMap<int, int>& att) {
    OrderedMap<int16_t, int> narrowed;
    for (const auto& [type, value] : att) narrowed[static_cast<int16_t>(type)] = value;
    initBaseAtt(narrowed);
}

// Rates given here wait for the next change of their id before they count.
void FightObject::initBaseAtt(const OrderedMap<int16_t, int>& att) {
    _base_att.clear();
    _att.clear();
    _rate_att.clear();
    _point_att.clear();
    for (const auto& [type, value] : att) {
        const int16_t id = idOf(type);
        if (type % kKindsPerId != kBaseKind) {
            _rate_att[id] = value;
            continue;
        }
        _base_att[id] = value;
        _att.try_emplace(id, value);
    }
}

void FightObject::initBaseAtt(const OrderedMap<std::string, Value>& att) {
    _base_att.clear();
    _att.clear();
    _rate_att.clear();
    _point_att.clear();
    for (const auto& [key, boxed] : att) {
        int type = 0;
        // A key that does not begin with a number, or whose number does not fit an int, is
        // skipped; text after the digits is ignored.
        if (std::from_chars(key.data(), key.data() + key.size(), type).ec != std::errc{}) continue;
        const int value = boxed.toInt();
        const int16_t id = idOf(type);
        if (type % kKindsPerId != kBaseKind) {
            _rate_att[id] = value;
            continue;
        }
        _base_att[id] = value;
        _att[id] = value;
    }
}

void FightObject::updateAtt(int type, int value) {
    const int16_t id = idOf(type);
    const int kind = type % kKindsPerId;
    if (id == kHpChange) {
        // A rate means a share of maximum health, not of what is left: a quarter of kRateUnit with
        // a maximum of 400 moves health by 100.
        const int64_t change = kind != kRateKind ? value : int64_t{getAttValue(kMaxHp)} * value / kRateUnit;
        // std::clamp needs its upper bound to be no less than the lower one, hence the inner max
        // for a negative maximum.
        _hp = saturate(std::clamp<int64_t>(int64_t{_hp} + change, 0, std::max(0, getAttValue(kMaxHp))));
        return;
    }
    addTo(kind == kRateKind ? _rate_att : _point_att, id, value);

    const float base = static_cast<float>(lookUp(_base_att, id));
    const int rateSum = lookUp(_rate_att, id);
    // A rate that takes away more than everything counts as none.
    const float rate = rateSum < -kRateUnit ? 0.0f : static_cast<float>(rateSum);
    const float point = static_cast<float>(lookUp(_point_att, id));
    // Base 200, points 30 and rates adding up to half of kRateUnit give 30 + 200 * 1.5 = 330.
    // Points are not scaled by the rate, and the result never drops below 0.
    _att[id] = truncToInt(std::max(0.0f, point + base * (rate / kRateUnit + 1)));
}

}  // namespace GameWorld::GameScripts::GameObjects
