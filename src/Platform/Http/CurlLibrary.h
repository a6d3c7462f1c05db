#pragma once

#include <curl/curl.h>

#include <future>
#include <string>

namespace Zorvala {

/// The functions of libcurl that the HTTP client calls, looked up in the library once it is loaded. Linked with the
/// program, the library and the twenty-odd others that it needs would be loaded before the program starts, and every
/// symbol that the graphics driver looks up later would be looked for in each of them first; loaded here, on a thread
/// of its own and in a scope of its own, it is ready long before the first request, which comes after the window.
struct CurlLibrary {
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) EasySetOption = nullptr;
    decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&curl_easy_strerror) EasyError = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_slist_append) ListAppend = nullptr;
    decltype(&curl_slist_free_all) ListFree = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) MultiAdd = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;

    /// Why the library cannot be used; empty when it can.
    std::string WhyNot;

    /// The library, loaded and set up once for the whole program, on a thread that the first call starts. It stays
    /// loaded to the end. When it is missing or incomplete, the result says why in `WhyNot`.
    static std::shared_future<const CurlLibrary*> Loading();
};

}  // namespace Zorvala
