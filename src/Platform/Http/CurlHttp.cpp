#include "Platform/Http/CurlHttp.h"

#include <chrono>

#include "Base/Text.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Wait.h"
#include "Platform/Http/CurlLibrary.h"

namespace Zorvala {
namespace {

constexpr long kMaxRedirects = 5;
constexpr size_t kLargestBody = size_t{256} << 20;
constexpr int kPollMilliseconds = 20;

long Milliseconds(float seconds) {
    return static_cast<long>(seconds * 1000);
}

/// A line break in a header would let its value write further headers.
bool IsSendable(const HttpRequest& request) {
    return IsWebAddress(request.Url) && std::ranges::none_of(request.Headers, [](const auto& header) {
               return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
           });
}

bool IsReady(const std::shared_future<const CurlLibrary*>& loading) {
    return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

/// One exchange under way.
class CurlTransfer {
public:
    CurlTransfer(const CurlLibrary& curl, CURLM* multi, HttpRequest request, float connectSeconds, float requestSeconds)
        : _curl(&curl), _multi(multi), _easy(curl.EasyInit()), _request(std::move(request)) {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectSeconds));
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(requestSeconds));
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        SetMethodAndBody();
        SetHeaders();
        _curl->MultiAdd(_multi, _easy);
    }
    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer() {
        _curl->MultiRemove(_multi, _easy);
        _curl->EasyCleanup(_easy);
        _curl->ListFree(_headers);
    }

    CURL* Handle() const { return _easy; }
    /// A fetch changes nothing on the server, so it need not be finished once nobody waits for it.
    bool IsFetch() const { return _request.Method == "GET"; }
    Task<HttpResponse> Wait() const { return _completion.Wait(); }

    void ReportProgress() {
        if (!_request.Progress || std::exchange(_reportedBytes, _receivedBytes) == _receivedBytes) return;
        curl_off_t total = 0;
        _curl->EasyGetInfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        Guarded("Reporting a download's progress",
                [&] { _request.Progress(_reportedBytes, std::max<int64_t>(total, 0)); });
    }

    bool IsCancelled() const { return _request.Cancel.IsCancelled(); }

    void Abandon() const { _completion.Cancel(); }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) return _completion.Fail(std::make_exception_ptr(HttpError(_curl->EasyError(result))));
        long status = 0;
        _curl->EasyGetInfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        _completion.Complete(std::move(_response));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        _curl->EasySetOption(_easy, option, value);
    }

    void SetMethodAndBody() {
        if (_request.Method == "GET") {
            // Headers may hold credentials, which must not follow a redirect to another host.
            Set(CURLOPT_FOLLOWLOCATION, _request.Headers.empty() ? 1L : 0L);
            Set(CURLOPT_MAXREDIRS, kMaxRedirects);
            return;
        }
        Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        Set(CURLOPT_POSTFIELDS, _request.Body.c_str());
    }

    void SetHeaders() {
        // To curl "Name:" means leaving a header of its own out, and "Name;" sending an empty value.
        const auto add = [this](const std::string& line) { _headers = _curl->ListAppend(_headers, line.c_str()); };
        for (const auto& [name, value] : _request.Headers) add(value.empty() ? name + ";" : name + ": " + value);
        if (!_request.Header("Content-Type")) add("Content-Type:");
        add("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers);
    }

    static size_t OnBody(char* bytes, size_t, size_t count, void* transfer) {
        return static_cast<CurlTransfer*>(transfer)->Receive(std::string_view(bytes, count)) ? count : 0;
    }

    /// False stops the exchange.
    bool Receive(std::string_view bytes) {
        _receivedBytes += bytes.size();
        long status = 0;
        _curl->EasyGetInfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        if (_request.ReceiveBody && status >= 200 && status < 300) {
            bool isTaken = false;
            Guarded("Taking a download's body", [&] { isTaken = _request.ReceiveBody(bytes); });
            return isTaken;
        }
        if (_response.Body.size() + bytes.size() > kLargestBody) return false;
        _response.Body.append(bytes);
        return true;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, void* transfer) {
        const std::string_view line(bytes, count);
        if (!line.starts_with("HTTP/")) return count;
        const size_t afterCode = line.find(' ', line.find(' ') + 1);
        static_cast<CurlTransfer*>(transfer)->_response.StatusMessage = Trim(line.substr(std::min(afterCode, count)));
        return count;
    }

    const CurlLibrary* _curl;
    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    HttpResponse _response;
    size_t _receivedBytes = 0;
    size_t _reportedBytes = 0;
    Completion<HttpResponse> _completion;
};

CurlHttp::CurlHttp() : CurlHttp(CurlLibrary::Loading()) {}

CurlHttp::CurlHttp(std::shared_future<const CurlLibrary*> loading) : _loading(std::move(loading)) {}

CurlHttp::~CurlHttp() {
    _transfers.clear();
    if (_multi != nullptr) _curl->MultiCleanup(_multi);
}

Task<HttpResponse> CurlHttp::Send(HttpRequest request) {
    if (!IsSendable(request)) throw HttpError("The request's address or one of its headers is malformed");
    // The library is loaded while the window opens. A request made before it is there waits for it, frames going on.
    if (!IsReady(_loading)) co_await WaitUntil([loading = _loading] { return IsReady(loading); }, request.Cancel);
    const CurlLibrary& curl = Library();
    const float requestSeconds = RequestSeconds(request);
    _transfers.push_back(
        std::make_unique<CurlTransfer>(curl, _multi, std::move(request), ConnectSeconds(), requestSeconds));
    // Sent now, not in the next frame: a server nearby has answered by then. Only the frame tells of the answer.
    int running = 0;
    curl.MultiPerform(_multi, &running);
    co_return co_await _transfers.back()->Wait();
}

const CurlLibrary& CurlHttp::Library() {
    if (_curl == nullptr) {
        _curl = _loading.get();
        if (_curl->WhyNot.empty()) _multi = _curl->MultiInit();
    }
    if (!_curl->WhyNot.empty()) throw HttpError(_curl->WhyNot);
    return *_curl;
}

void CurlHttp::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Network || _transfers.empty()) return;

    int count = 0;
    _curl->MultiPerform(_multi, &count);
    // By index, since a listener may start another request.
    for (size_t index = 0; index < _transfers.size(); ++index) _transfers[index]->ReportProgress();

    while (const CURLMsg* message = _curl->MultiInfoRead(_multi, &count)) {
        const auto entry = std::ranges::find(_transfers, message->easy_handle, &CurlTransfer::Handle);
        const std::unique_ptr<CurlTransfer> transfer = std::move(*entry);
        _transfers.erase(entry);
        transfer->Finish(message->data.result);
    }
    // Removing a transfer closes its connection. Its waiter may start another request, so it is told last.
    std::vector<std::unique_ptr<CurlTransfer>> abandoned;
    for (std::unique_ptr<CurlTransfer>& transfer : _transfers) {
        if (transfer->IsCancelled()) abandoned.push_back(std::move(transfer));
    }
    std::erase(_transfers, nullptr);
    for (const std::unique_ptr<CurlTransfer>& transfer : abandoned) transfer->Abandon();
}

void CurlHttp::OnShutdown() {
    if (_transfers.empty()) return;
    // Nobody waits for the answers any more, but the server is still to receive what was sent.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsFetch(); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLastRequestsMilliseconds);
    for (int running = 1; running > 0 && std::chrono::steady_clock::now() < end;) {
        _curl->MultiPerform(_multi, &running);
        if (running > 0) _curl->MultiPoll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    _transfers.clear();
}

}  // namespace Zorvala
