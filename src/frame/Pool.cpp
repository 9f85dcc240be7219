/*
 * Answers how many objects the pool holds, under one sign or across a group of signs, from the one
 * map that `getItemByClass` and `recover` also work on.
 */
#include "frame/Pool.h"

#include "platform/core/Lasting.h"

namespace CoreFoundation {

Pool::Lists& Pool::_poolDic() {
    struct Store {
        Lists lists;
    };
    return lasting<Store>().lists;
}

int Pool::getObjectNumBySign(const std::string& sign) {
    const auto found = _poolDic().find(sign);
    // `find` rather than `[]`, so that asking about an unknown sign files no empty list.
    return found != _poolDic().end() ? countOf(found->second) : 0;
}

int Pool::getObjectNumByGun() {
    int total = 0;
    for (const auto& [sign, list] : _poolDic()) {
        // Only the first "G_" is looked at: "A_G_1" has it at 2 and counts, while "G_1" and
        // "G_1_G_2" have it at 0 and do not.
        const size_t mark = sign.find("G_");
        if (mark != 0 && mark != std::string::npos) total += countOf(list);
    }
    return total;
}

}  // namespace CoreFoundation
