#pragma once

#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"
#include "Game/Server/APIManager.h"

// The small steps that the community's pages share.
namespace Zorvala {

/// The value that the operation answers; none unless the answer is Ok.
template <class Answer, class... Arguments>
Task<decltype(Answer::Value)> AskServer(std::string label, Task<Answer> (APIManager::*operation)(Arguments...),
                                        std::type_identity_t<Arguments>... arguments) {
    const Answer answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return (api.*operation)(arguments...); }, label);
    co_return answer.IsOk() ? answer.Value : std::nullopt;
}

/// Whether a page that was opened is still to be closed, so that a second tap opens no second one.
inline bool IsPending(const PageHandle& page) {
    return page && !page->HasEnded();
}

/// "03h:07m ago", or nothing without a time.
std::string TimeAgo(std::optional<DateTime> time);

/// Puts the uid on the clipboard, and says so for a moment.
void CopyPlayerId(const std::string& uid);

}  // namespace Zorvala
