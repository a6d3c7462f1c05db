#include "Game/Server/BuiltInServer.h"

namespace Zorvala {

void BuiltInServer::Start() {
    if (!_url.empty()) return;
    std::variant<std::string, ServerTrouble> outcome = _starter();
    _trouble.reset();
    if (auto* url = std::get_if<std::string>(&outcome)) _url = std::move(*url);
    if (auto* trouble = std::get_if<ServerTrouble>(&outcome)) _trouble = std::move(*trouble);
}

}  // namespace Zorvala
