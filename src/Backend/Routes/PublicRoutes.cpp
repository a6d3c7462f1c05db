/*
 * Adds the routes that answer without resuming a player: a probe, files from the assets folder,
 * two fixed pages, the web sign-in and the reading of pictures. Plain adapts a rule by filling its
 * parameters through Arguments, as the game routes do, but the rule returns the finished response
 * and gets no envelope. Asset works on the raw path values, because their number varies.
 */
#include <fstream>

#include "Backend/Accounts/WebSignIn.h"
#include "Backend/Fusion/PictureReader.h"
#include "Backend/Http/WebPage.h"
#include "Backend/Routes/Arguments.h"
#include "Backend/Routes/Routes.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala::Backend {
namespace {

// These statements describe what the server does elsewhere. A change to what is stored, or for how
// long, has to be made here too.
constexpr const char* kPrivacy =
    "<p>Zorvala keeps your progress, your display name and, if you give one, your e-mail address (and for a week after "
    "it moves, the one before) in the data folder of this server. Passwords and tokens are stored only as hashes. The "
    "network address from which a wrong password was "
    "sent is kept for a day.</p>"
    "<p>A picture that you offer for a fusion is read for its colors and then forgotten.</p>"
    "<p>This server passes nothing on to anyone. To erase everything that it knows, delete its data folder.</p>";

// The file name, the folder and the one-week period are promises to the player, so they must
// change together with the code that keeps them.
constexpr const char* kSupport =
    "<p>Waiting for a code or a new password? This server sends no real e-mail. Look at its console, or at outbox.txt "
    "in its data folder.</p>"
    "<p>Out of rolls? Tokens come back by themselves, and tasks, mail and the daily login bring more.</p>"
    "<p>Playing as a guest? Bind an e-mail address in the settings before you log out, or you cannot return.</p>"
    "<p>Your account moved to an address that you did not ask for? Sign in with the old address and the password in "
    "the letter sent there, within a week.</p>"
    "<p>Told that your account or your player data is missing on the server? Its data file has lost them, and only a "
    "copy of its data folder from before brings them back; whoever runs the server can put one back. The game's own "
    "server keeps its data in the folder backend of the game's data folder.</p>";

// Copies the two pointers and not the text behind them, so both strings must live as long as the
// router. Literals and the constants above do.
Router::Handler FixedPage(const char* title, const char* body) {
    return [=](Call&, const PathValues&) { return WebPage(title, body); };
}

template <class Rule>
Router::Handler Plain(Rule rule) {
    // Arguments counts the path values it has handed out, so each request needs a new one. No
    // RequireFit runs here: the rule's parameters have to be matched to the route's placeholders
    // by hand.
    return [rule](Call& call, const PathValues& values) { return Arguments(call.Request, values).Apply(rule, call); };
}

// Accepts one plain name, such as "music" or "a.ogg". The leading dot rules out "." and ".." along
// with hidden files, and a null character would cut the name short for the file system.
bool IsPlainName(const std::string& segment) {
    return !segment.empty() && !segment.starts_with('.') && !Contains(segment, "/") &&
           segment.find('\0') == std::string::npos;
}

HttpResponse Asset(Call& call, const PathValues& segments) {
    // Has to come before the segments are joined, since in the joined path a separator inside a
    // name looks like any other.
    Require(std::ranges::all_of(segments, IsPlainName), "That is not the name of an asset.");

    const std::filesystem::path file = call.Options.AssetsDir / Join(segments, "/");
    std::error_code ignored;
    // An empty folder setting would leave a path relative to the working directory, so it serves
    // nothing. The overload with an error code reports false for an unreadable path where the
    // other would throw.
    const bool isServed = !call.Options.AssetsDir.empty() && std::filesystem::is_regular_file(file, ignored);
    // Served from the file as it is sent, so that a large clip is never held whole. The size is taken from the opened
    // file, which stays the one served even if another replaces it meanwhile.
    auto stream = std::make_shared<std::ifstream>();
    // Opening at the end lets tellg give the size: a file of 1000 bytes reports 1000.
    if (isServed) stream->open(file, std::ios::binary | std::ios::ate);
    // A missing file, a folder and a file that cannot be opened all end in the same 404.
    if (!stream->is_open() || !*stream) {
        return {.Status = 404, .Body = Refusal("There is no such asset.").ToResponse().Body};
    }
    const auto size = static_cast<std::uint64_t>(stream->tellg());
    // Back to the start, or the sender would begin at the end of the file and find nothing to
    // read.
    stream->seekg(0);
    return {.ContentType = "application/octet-stream", .Stream = std::move(stream), .StreamBytes = size};
}

// The model is not used, but its parameter must stay: it takes the path's value, which leaves the
// JSON body for `request`.
HttpResponse Generate(Call&, const std::string& /*model*/, const GenerateRequest& request) {
    return {.Body = ToJson(PictureReader::Generate(request))};
}

}  // namespace

void AddPublicRoutes(Router& router) {
    router.Add(Endpoints::Probe, [](Call&, const PathValues&) { return HttpResponse{.Status = 204}; });
    router.Add(Endpoints::AssetFiles, Asset);
    router.Add(Endpoints::PrivacyPage, FixedPage("Privacy Policy", kPrivacy));
    router.Add(Endpoints::SupportPage, FixedPage("Support", kSupport));
    router.Add(Endpoints::WebSignInPage, Plain(WebSignIn::ShowPage));
    router.Add(Endpoints::WebSignInConfirmation, Plain(WebSignIn::Confirm));
    router.Add(Endpoints::GenerativeService, Plain(Generate));
}

}  // namespace Zorvala::Backend
