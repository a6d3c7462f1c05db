/*
 * Turns a described operation and its arguments into a call with two paths, the real one and the
 * one for the log.
 */
#include "Game/Server/Endpoint.h"

namespace Zorvala {

Endpoint Endpoint::Fill(const Operation<>& operation, std::vector<FormatArg> args) {
    std::vector<FormatArg> hidden(args.size(), FormatArg("***"));
    // An argument "a/b" goes in as "a%2Fb", so its slash cannot split the segment.
    for (FormatArg& arg : args) arg = PercentEncode(ToString(arg));
    const std::string path = FormatList(operation.Path, args);
    return {.Host = operation.Host,
            .Auth = operation.Auth,
            .Method = operation.Method,
            .Path = path,
            .LoggedPath = operation.SecretPath ? FormatList(operation.Path, hidden) : path};
}

}  // namespace Zorvala
