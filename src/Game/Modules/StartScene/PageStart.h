#pragma once

#include <string>

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class NetworkLogin;
class ProgressBar;
struct DLCProgressInfo;

/// The title page, which drives the road into the game: validation, downloads, sign-in and the player's data.
class PageStart : public ZorvalaPage<> {
public:
    /// Versions are two to four numbers; a missing one is lower than any other. Throws on any other text.
    static bool MeetsMinVersion(const std::string& currentVersion, const std::string& minVersion);

    /// Returns to the sign-in step.
    void LogoutAccount();

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Stage = Task<> (PageStart::*)();

    /// Runs one stage of the road. When it ends on an error the player may retry it.
    Task<> RunStage(Stage stage);
    void OfferRetry(const std::string& message, Stage stage);

    void StartServerFlow() { RunStage(&PageStart::StartServerFlowAsync).Forget(); }
    Task<> StartServerFlowAsync();
    /// Ends once the server that comes with the game runs, when the host gave one; meanwhile the player is told what
    /// keeps it from starting, and may retry.
    Task<> StartBuiltInServerAsync();
    void ShowInvalidVersionMessage();
    Task<> DownloadData();
    /// Between two tries of a download: the player is told when the device cannot keep what arrives.
    Task<> BeforeNextDownload();
    Task<> StartDatabaseAsync();
    Task<> DownloadDlc();
    void OnDownloadProgress(DLCProgressInfo progress);
    void RetrieveDataProgress(std::string message, float progress);

    void DoAfterDlcFlow();
    Task<> AfterDlcFlow();
    Task<> ShowAccountPopup();
    void GuestClickedAction() { DoGuestSignupAsync().Forget(); }
    void EmailClickedAction() { DoEmailLoginAsync().Forget(); }
    void GoogleClickedAction() { DoGoogleSignupAsync().Forget(); }
    Task<> DoGuestSignupAsync();
    Task<> DoEmailLoginAsync();
    Task<> DoGoogleSignupAsync();
    void OnEmailSignup(bool success);
    void OnGoogleSignup(bool success);
    void OnSignup(bool success);

    void ShowStartButton() { ShowStartButtonAsync().Forget(); }
    Task<> ShowStartButtonAsync();
    void ShowButtons(bool shown);
    Task<> OnStartClicked();
    void OnLogoutClicked();

    Ref<ZorvalaButton> _startButton;
    Ref<ZorvalaButton> _logoutButton;
    Ref<ProgressBar> _progressBar;
    Ref<Text> _progressLabel;
    Ref<Text> _messageLabel;
    Ref<NetworkLogin> _login;
};

}  // namespace Zorvala
