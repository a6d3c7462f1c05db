/*
 * Holds the state of one tracking session: whose it is, whether it is paused, and the two parts of
 * the total. LoggedIn opens the session and LoggedOut closes it, while the private handlers react
 * to frames and application events in between and do nothing when no session is open.
 */
#pragma once

#include <string>

#include "Game/Runtime/Singleton.h"

namespace Zorvala {

/// Counts the signed-in player's play time, and keeps the total in the player's settings and on the device.
class GameSessionHeartbeat : public Singleton<GameSessionHeartbeat> {
public:
    // Serves as the complete name of the player's setting, and as the start of the device key,
    // which adds the user and the profile.
    static constexpr const char* TotalPlaytimeKeyPrefix = "TotalPlaytimeSeconds";

    void LoggedIn(const std::string& userId, const std::string& profileId);
    void LoggedOut();
    void ResetPlaytime(const std::string& userId, const std::string& profileId);
    static std::string GetTotalPlaytimeKey(const std::string& userId, const std::string& profileId);

    bool IsTracking() const { return _isTracking; }
    const std::string& CurrentUserId() const { return _currentUserId; }
    const std::string& CurrentProfileId() const { return _currentProfileId; }
    double SessionSeconds() const { return _sessionSeconds; }
    /// In whole seconds.
    double TotalSeconds() const;

    void DeclareFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void Start() override;

private:
    // Logged writes to the log only. Saved and Final also store the total in the player's
    // settings, and Final marks the record as the session's last.
    enum class Kind { Logged, Saved, Final };

    void Update() override;
    void OnPauseChanged(bool paused);
    void OnFocusChanged(bool focused);
    void OnQuitting();
    bool Tracks(const std::string& userId, const std::string& profileId) const;
    void InternalLogout(const std::string& reason);
    void FlushPlaytimeToStorage() const;
    void SendHeartbeat(Kind kind, const std::string& reason) const;

    float _heartbeatIntervalSeconds = 30;
    bool _isTracking = false;
    bool _isPaused = false;
    std::string _currentUserId;
    std::string _currentProfileId;
    // Unix milliseconds.
    int64_t _lastFrameUtc = 0;
    int64_t _lastHeartbeatUtc = 0;
    double _sessionSeconds = 0;
    // Stays fixed while the session runs; the total is this plus _sessionSeconds.
    double _totalSecondsBeforeSession = 0;
};

}  // namespace Zorvala
