#include "Platform/Http/CurlLibrary.h"

namespace Zorvala {
namespace {

CurlLibrary Load() {
    SharedLibrary library("libcurl.so.4");
    CurlLibrary curl;
    decltype(&curl_global_init) globalInit = nullptr;
    library.Bind("curl_global_init", globalInit);
    curl.BindAll(library);
    curl.WhyNot = library.WhyNot();
    if (curl.WhyNot.empty() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.WhyNot = "libcurl cannot be set up";
    return curl;
}

}  // namespace

std::shared_future<const CurlLibrary*> CurlLibrary::Loading() {
    // Waited for at the end of the program, so that the thread never outlives what it loads into.
    static const std::shared_future<const CurlLibrary*> loading = std::async(std::launch::async, [] {
        static const CurlLibrary library = Load();
        return &library;
    });
    return loading;
}

}  // namespace Zorvala
