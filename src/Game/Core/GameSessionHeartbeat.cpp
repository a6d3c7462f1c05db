/*
 * Measures play time by adding up the wall-clock time between frames while a user and profile are
 * tracked. LoggedIn loads the earlier total and starts the count, Update advances it and sends a
 * heartbeat at each interval, and InternalLogout stores the result and clears the state. Pause,
 * lost focus and quitting also flush the total to the device, since no further frame may follow.
 * The player's own setting is written only by interval and final heartbeats.
 */
#include "Game/Core/GameSessionHeartbeat.h"

#include "Base/DateTime.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainAppLog.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {
namespace {

constexpr const char* kLogLabel = "Heartbeat";

/// The record that each heartbeat writes to the log.
struct HeartbeatPayload {
    std::string userId;
    std::string profileId;
    double sessionSeconds = 0;
    double totalSeconds = 0;
    bool isFinal = false;
    std::string reason;
    std::string timestampUtc;
    std::string appVersion;
    std::string platform;

    ZORVALA_JSON(userId, profileId, sessionSeconds, totalSeconds, isFinal, reason, timestampUtc, appVersion, platform);
};

// Gives 0 when there is no player or no stored value. A failed read is logged and gives 0 too, so
// it cannot break off LoggedIn.
double StoredTotal() {
    try {
        const Ref<InstancePlayer> player = InstancePlayer::Current();
        return player ? player->GetSetting(GameSessionHeartbeat::TotalPlaytimeKeyPrefix, 0.0) : 0;
    } catch (const std::exception& error) {
        MainAppLog::LogWarning(kLogLabel, error.what());
        return 0;
    }
}

}  // namespace

ZORVALA_COMPONENT(GameSessionHeartbeat);

void GameSessionHeartbeat::DeclareFields(Fields& fields) {
    fields.Optional("heartbeatIntervalSeconds", _heartbeatIntervalSeconds);
}

void GameSessionHeartbeat::OnCreate() {
    // A duplicate stops here, before it subscribes to events that the first instance handles
    // already.
    if (!ClaimInstance()) return;
    World::Current().QuittingEvt.Add(this, &GameSessionHeartbeat::OnQuitting);
    if (Display* display = World::Find<Display>()) {
        display->PauseChanged.Add(this, &GameSessionHeartbeat::OnPauseChanged);
        display->FocusChanged.Add(this, &GameSessionHeartbeat::OnFocusChanged);
    }
}

void GameSessionHeartbeat::Start() {
    // Only now that the layout has placed it.
    if (IsInstance()) World::Get<Scenes>().KeepAcrossScenes(GetNode());
}

void GameSessionHeartbeat::LoggedIn(const std::string& userId, const std::string& profileId) {
    if (Tracks(userId, profileId)) {
        return MainAppLog::Log(kLogLabel, "LoggedIn called but already tracking same user/profile.");
    }
    if (_isTracking) {
        MainAppLog::Log(kLogLabel, "Auto-logging out previous user before switching.");
        // Has to come before the new ids are stored, because the flush and the final heartbeat are
        // written under the current ones.
        InternalLogout("user_switch");
    }
    _currentUserId = userId;
    _currentProfileId = profileId;
    // Read from InstancePlayer::Current() and not looked up by userId, so the new player must be
    // in place before LoggedIn is called.
    _totalSecondsBeforeSession = StoredTotal();
    _isTracking = true;
    _lastFrameUtc = _lastHeartbeatUtc = Time::UnixMilliseconds();
    MainAppLog::Log(kLogLabel, Format("Tracking started for user={0}, profile={1}, totalSeconds={2}", userId, profileId,
                                      _totalSecondsBeforeSession));
    SendHeartbeat(Kind::Logged, "login_start");
}

void GameSessionHeartbeat::LoggedOut() {
    if (_isTracking) InternalLogout("logout");
}

void GameSessionHeartbeat::ResetPlaytime(const std::string& userId, const std::string& profileId) {
    World::Get<SealedPrefs>().DeleteKey(GetTotalPlaytimeKey(userId, profileId));
    // The counters in memory go to zero as well, or the next flush would write the old total back.
    if (Tracks(userId, profileId)) _sessionSeconds = _totalSecondsBeforeSession = 0;
}

std::string GameSessionHeartbeat::GetTotalPlaytimeKey(const std::string& userId, const std::string& profileId) {
    return TotalPlaytimeKeyPrefix + userId + "_" + profileId;
}

double GameSessionHeartbeat::TotalSeconds() const {
    // Rounds to the nearest whole second, and a tie goes to the even one in the default rounding
    // mode: 100 stored and 62.5 in the session give 162.
    return std::nearbyint(static_cast<float>(_totalSecondsBeforeSession + _sessionSeconds));
}

void GameSessionHeartbeat::Update() {
    if (!_isTracking || _isPaused) return;
    const int64_t now = Time::UnixMilliseconds();
    // The exchange returns the previous frame's time and stores the new one. From 1000 to 1016 it
    // adds 0.016 s; if the device clock is set back, the negative step counts as 0 and counting
    // goes on from the new time.
    _sessionSeconds += std::max<int64_t>(now - std::exchange(_lastFrameUtc, now), 0) / 1000.0;
    if ((now - _lastHeartbeatUtc) / 1000.0 >= _heartbeatIntervalSeconds) {
        _lastHeartbeatUtc = now;
        SendHeartbeat(Kind::Saved, "interval");
    }
}

void GameSessionHeartbeat::OnPauseChanged(bool paused) {
    if (!_isTracking) return;
    _isPaused = paused;
    if (paused) {
        // Saved at once, as the process may be ended while it is paused.
        FlushPlaytimeToStorage();
        SendHeartbeat(Kind::Logged, "pause");
    } else {
        // Both clocks restart, so the pause counts neither as play time nor towards the heartbeat
        // interval.
        _lastFrameUtc = _lastHeartbeatUtc = Time::UnixMilliseconds();
    }
}

void GameSessionHeartbeat::OnFocusChanged(bool focused) {
    if (!_isTracking) return;
    if (focused) {
        // Drops the time since the last frame that ran. The heartbeat clock is left alone, so an
        // interval that ran out meanwhile sends its heartbeat at the next update.
        _lastFrameUtc = Time::UnixMilliseconds();
    } else {
        FlushPlaytimeToStorage();
        SendHeartbeat(Kind::Logged, "focus_lost");
    }
}

void GameSessionHeartbeat::OnQuitting() {
    if (!_isTracking) return;
    FlushPlaytimeToStorage();
    SendHeartbeat(Kind::Final, "quit");
}

bool GameSessionHeartbeat::Tracks(const std::string& userId, const std::string& profileId) const {
    return _isTracking && _currentUserId == userId && _currentProfileId == profileId;
}

void GameSessionHeartbeat::InternalLogout(const std::string& reason) {
    MainAppLog::Log(kLogLabel, Format("Tracking stopped for user={0}, profile={1} ({2})", _currentUserId,
                                      _currentProfileId, reason));
    // Both calls read the ids and the counters, so the state may be cleared only after them.
    FlushPlaytimeToStorage();
    SendHeartbeat(Kind::Final, reason);
    _isTracking = _isPaused = false;
    _currentUserId.clear();
    _currentProfileId.clear();
    _sessionSeconds = _totalSecondsBeforeSession = 0;
}

void GameSessionHeartbeat::FlushPlaytimeToStorage() const {
    if (_currentUserId.empty() || _currentProfileId.empty()) return;
    // Writes the whole sum, not an increment, so repeated flushes do not count time twice: with
    // 100 s from before, a flush at 20 s stores 120 and one at 50 s stores 150.
    World::Get<SealedPrefs>().SetFloat(GetTotalPlaytimeKey(_currentUserId, _currentProfileId),
                                       static_cast<float>(_totalSecondsBeforeSession + _sessionSeconds));
}

void GameSessionHeartbeat::SendHeartbeat(Kind kind, const std::string& reason) const {
    if (_currentUserId.empty() || _currentProfileId.empty()) {
        return MainAppLog::LogWarning(kLogLabel, "No current user/profile; skipping heartbeat.");
    }
    const System& system = World::Get<System>();
    const HeartbeatPayload payload{
        .userId = _currentUserId,
        .profileId = _currentProfileId,
        .sessionSeconds = _sessionSeconds,
        .totalSeconds = TotalSeconds(),
        .isFinal = kind == Kind::Final,
        .reason = reason,
        .timestampUtc = DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToString("o"),
        .appVersion = system.AppVersion(),
        .platform = system.PlatformName(),
    };
    MainAppLog::Log(kLogLabel, "Sending => " + ToJson(payload));

    // After a change of user the player is the new one, whose setting must not get the old one's time.
    const Ref<InstancePlayer> player = InstancePlayer::Current();
    // A Logged heartbeat ends with the log line above; Saved and Final ones go on to the player's
    // settings.
    if (kind != Kind::Logged && player && player->Uid() == _currentUserId) {
        player->SetSetting(TotalPlaytimeKeyPrefix, TotalSeconds(), true);
    }
}

}  // namespace Zorvala
