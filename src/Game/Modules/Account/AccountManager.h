#pragma once

#include "Engine/Core/Event.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Server/ApiResponse.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class InstancePlayer;
class InstanceProfile;

/// The answers to the questions for a new account.
struct NewAccountForm {
    std::string Name;
    GenderType Gender = GenderType::None;
};

/// Holds the signed-in player and the player's own public profile. Both outlast a logout.
class AccountManager : public BaseManager<AccountManager> {
public:
    Event<> PlayerDataRetrievedEvt;
    /// Carries the player and the snapshot that was replaced, which is null for a new player.
    Event<Ref<InstancePlayer>, const SGameUser*> PlayerUpdatedEvt;
    Event<Ref<InstanceProfile>> PlayerProfileUpdatedEvt;
    Event<GenderType> GenderChangeEvt;

    /// None until the first snapshot.
    Ref<InstancePlayer> Player() const { return _player; }
    /// None until it has been fetched.
    Ref<InstanceProfile> PlayerProfile() const { return _playerProfile; }

    /// Merges a snapshot of the same user into the player; that of another user replaces the player.
    void SetPlayer(const SGameUser& sGameUser);
    void SetPlayerProfile(Ref<InstanceProfile> instanceProfile);
    void SetAuthType(AuthType authType);
    bool IsUser(const std::string& uid) const;

    /// Told the text and the fraction of each step.
    using Progress = Callback<void(std::string, float)>;
    /// Loads all that the server knows of the player. False when the player could not be fetched; any other step
    /// that fails is left out.
    Task<bool> StartRetrieveUserDataFlow(Progress progressCallback = {});

    /// The confirmed choice, or the gender given when the player dismisses the page.
    Task<GenderType> ShowGenderSelectionPage(GenderType gender);
    Task<ApiResponse<GenderType>> ApiChangeGender(GenderType gender);
    /// Ends only on a valid name that the player has confirmed.
    Task<std::string> ShowNameDialogue(std::string value);
    /// Asks for the name and the gender. Nothing is sent.
    Task<NewAccountForm> StartNewAccountFlow();
    /// Sends all of the player's settings.
    Task<> ApiSaveSettings(bool showRobot);

private:
    Ref<InstancePlayer> _player;
    Ref<InstanceProfile> _playerProfile;
};

}  // namespace Zorvala
