#pragma once

#include <curl/curl.h>

#include <future>
#include <string>

#include "Platform/System/SharedLibrary.h"

/// The functions of libcurl that the HTTP client calls.
#define ZORVALA_CURL_FUNCTIONS(F)            \
    F(EasyInit, curl_easy_init)              \
    F(EasySetOption, curl_easy_setopt)       \
    F(EasyGetInfo, curl_easy_getinfo)        \
    F(EasyError, curl_easy_strerror)         \
    F(EasyCleanup, curl_easy_cleanup)        \
    F(ListAppend, curl_slist_append)         \
    F(ListFree, curl_slist_free_all)         \
    F(MultiInit, curl_multi_init)            \
    F(MultiAdd, curl_multi_add_handle)       \
    F(MultiRemove, curl_multi_remove_handle) \
    F(MultiPerform, curl_multi_perform)      \
    F(MultiPoll, curl_multi_poll)            \
    F(MultiInfoRead, curl_multi_info_read)   \
    F(MultiCleanup, curl_multi_cleanup)

namespace Zorvala {

/// The functions of libcurl that the HTTP client calls, looked up in the library once it is loaded. Linked with the
/// program, the library and the twenty-odd others that it needs would be loaded before the program starts, and every
/// symbol that the graphics driver looks up later would be looked for in each of them first; loaded here, on a thread
/// of its own and in a scope of its own, it is ready long before the first request, which comes after the window.
struct CurlLibrary {
    ZORVALA_LIBRARY_FUNCTIONS(ZORVALA_CURL_FUNCTIONS)

    /// Why the library cannot be used; empty when it can.
    std::string WhyNot;

    /// The library, loaded and set up once for the whole program, on a thread that the first call starts. It stays
    /// loaded to the end. When it is missing or incomplete, the result says why in `WhyNot`.
    static std::shared_future<const CurlLibrary*> Loading();
};

}  // namespace Zorvala
