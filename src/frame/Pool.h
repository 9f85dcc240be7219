#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/scene/Node.h"

namespace CoreFoundation {

/// Last-in, first-out lists of things that are dear to make, each filed under a sign. The pool does nothing to what it
/// holds: hiding and resetting are up to whoever returns and takes it.
///
///     Ref<SkillObject> skill = Pool::getItemByClass<SkillObject>("Skill_3");
///     Pool::recover("Skill_3", skill);
class Pool {
public:
    /// What is shared stays alive in the pool; a node still belongs to its scene.
    template <class T>
    using Item = std::conditional_t<std::derived_from<T, Shared>, Ref<T>, Handle<T>>;
    using Lists = std::map<std::string, std::vector<Value>>;

    /// Takes the newest entry, and answers it if it is a `T`. With `neenNew` ("need new") an empty list makes one.
    template <class T>
    static Item<T> getItemByClass(const std::string& sign, bool neenNew = false) {
        std::vector<Value>& list = _poolDic()[sign];
        if (list.empty()) return neenNew ? make<T>() : nullptr;
        Item<T> item = list.back().handle<T>().get();
        list.pop_back();
        return item;
    }

    /// Takes a `Ref`, a `Handle` or a pointer. Nothing is checked: an empty one, or one already there, is stored too.
    template <class Pointer>
    static void recover(const std::string& sign, const Pointer& item) {
        if constexpr (requires { item.get(); }) {
            _poolDic()[sign].emplace_back(item.get());
        } else {
            _poolDic()[sign].emplace_back(item);
        }
    }

    static int getObjectNumBySign(const std::string& sign);
    /// How many are held under the signs in which "G_" first stands after the beginning.
    static int getObjectNumByGun();

    /// Every list, for the clean-ups after a fight and after a change of language.
    static Lists& _poolDic();

private:
    template <class T>
    static Item<T> make() {
        if constexpr (std::same_as<T, Node>) {
            return Node::create("New Node");
        } else if constexpr (std::derived_from<T, Shared> && std::default_initializable<T>) {
            return makeRef<T>();
        } else {
            fail("The pool cannot make a {}", typeName<T>());
        }
    }
};

}  // namespace CoreFoundation
