/*
 * Wraps an HTTP request in a routine on the launcher that looks once per frame whether it is done,
 * then calls back with the outcome.
 */
#include "frame/WebProxy.h"

#include "frame/app/Launcher.h"
#include "platform/services/Http.h"

namespace GameWorld::GameScripts::Proxies {
namespace {

// Both parameters are taken by value because the routine outlives the call to `Request`, whose
// references may be gone by the next frame.
Routine WebRequest(std::string address, WebProxy::Answer callback) {
    const HttpRequest request(std::move(address));
    while (!request.isDone()) co_yield nextFrame;
    const HttpResponse& response = request.response();
    callback(response.ok(), response.ok() ? response.body : response.error);
}

}  // namespace

void WebProxy::Request(const std::string& url, const std::string& str_params, Answer callback) {
    Launcher::StartCoroutineE(WebRequest(url + str_params, std::move(callback)));
}

}  // namespace GameWorld::GameScripts::Proxies
