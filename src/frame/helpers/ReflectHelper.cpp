/*
 * Keeps a table from full class names to ways of making objects, filled while statics are made and
 * read by name later.
 */
#include "frame/helpers/ReflectHelper.h"

#include <map>

#include "platform/core/Lasting.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Text.h"

namespace LauncherManager::Helpers {
namespace {

auto& typeMap() {
    return lasting<std::map<std::string, ReflectHelper::TypeData>>();
}

}  // namespace

void ReflectHelper::add(const std::string& fullName, TypeData type) {
    // Names are stored with dots, so a lookup spelt with "::" finds nothing.
    typeMap().emplace(replaceAll(fullName, "::", "."), std::move(type));
}

const ReflectHelper::TypeData* ReflectHelper::GetType(std::string_view className) {
    return findValue(typeMap(), std::string(className));
}

Value ReflectHelper::Instance(std::string_view className) {
    const TypeData* type = GetType(className);
    return type && type->makeObject ? type->makeObject() : Value();
}

}  // namespace LauncherManager::Helpers
