/*
 * Loads the collections from one data file and commits or rolls back their edits together, each
 * step passing over the same list of collections.
 */
#include "Backend/Storage/Store.h"

namespace Zorvala::Backend {

template <class Action>
void Store::ForEachCollection(Action action) {
    std::apply([&](auto&... collections) { (action(collections), ...); },
               std::tie(Accounts, SignUps, SignUpLetters, Sessions, AccessTokens, Players, Friendships, Realms,
                        WaitingLetters));
}

Store::Store(const std::filesystem::path& path, bool acceptAsItIs) : _file(path, acceptAsItIs) {
    try {
        ForEachCollection([this](auto& collection) { collection.Load(_file); });
    } catch (const JsonException& error) {
        // Fail throws in turn, so a record that cannot be parsed leaves no Store behind.
        _file.Fail(std::string("is damaged: ") + error.what());
    }
}

Store::~Store() = default;

void Store::Commit() {
    ForEachCollection([this](auto& collection) { collection.Save(_file); });
    _file.Commit();
    // Reached only once the file has committed; a throw above skips Settle for every collection.
    ForEachCollection([](auto& collection) { collection.Settle(); });
}

void Store::Rollback() {
    _file.Rollback();
    ForEachCollection([](auto& collection) { collection.Undo(); });
}

}  // namespace Zorvala::Backend
