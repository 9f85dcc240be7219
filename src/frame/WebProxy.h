#pragma once

#include <string>

#include "Game.h"

namespace GameWorld::GameScripts::Proxies {

class WebProxy {
public:
    /// Takes true and the body, or false and what went wrong.
    using Answer = Callback<bool, const std::string&>;

    /// Sends a GET to `url` followed by `str_params`, and answers on the main thread. The caller escapes.
    static void Request(const std::string& url, const std::string& str_params, Answer callback);
};

}  // namespace GameWorld::GameScripts::Proxies
