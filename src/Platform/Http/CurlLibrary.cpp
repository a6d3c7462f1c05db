#include "Platform/Http/CurlLibrary.h"

#include "Platform/System/SharedLibrary.h"

namespace Zorvala {
namespace {

CurlLibrary Load() {
    SharedLibrary library("libcurl.so.4");
    CurlLibrary curl;
    decltype(&curl_global_init) globalInit = nullptr;
    library.Bind("curl_global_init", globalInit);
    library.Bind("curl_easy_init", curl.EasyInit);
    library.Bind("curl_easy_setopt", curl.EasySetOption);
    library.Bind("curl_easy_getinfo", curl.EasyGetInfo);
    library.Bind("curl_easy_strerror", curl.EasyError);
    library.Bind("curl_easy_cleanup", curl.EasyCleanup);
    library.Bind("curl_slist_append", curl.ListAppend);
    library.Bind("curl_slist_free_all", curl.ListFree);
    library.Bind("curl_multi_init", curl.MultiInit);
    library.Bind("curl_multi_add_handle", curl.MultiAdd);
    library.Bind("curl_multi_remove_handle", curl.MultiRemove);
    library.Bind("curl_multi_perform", curl.MultiPerform);
    library.Bind("curl_multi_poll", curl.MultiPoll);
    library.Bind("curl_multi_info_read", curl.MultiInfoRead);
    library.Bind("curl_multi_cleanup", curl.MultiCleanup);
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
