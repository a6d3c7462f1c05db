#pragma once

#include "Backend/Call.h"

/// Names, profiles and likes.
namespace Zorvala::Backend::Profiles {

void RequireValidName(const std::string& name);
SProfileBase Card(const Player& player);
/// `player` as the asking player sees them in a list.
SProfileBase1 Summary(const Play& play, const Player& player);

SProfile Show(Play& play, const std::string& playerUid);
/// Each profile can be liked once a day, and the day's first likes are rewarded.
SProfile Like(Play& play, const std::string& playerUid);
std::vector<SProfileBase1> PopularSample(Play& play);
std::vector<SProfileBase1> FriendSample(Play& play);

std::string Rename(Play& play, const std::string& name);
std::string SetGender(Play& play, GenderType gender);
SProfile SetBackground(Play& play, int backgroundId);
SProfile SetAvatar(Play& play, int avatarId);
SProfile SetFrame(Play& play, int frameId);
SProfile SetEmblems(Play& play, const std::vector<int>& emblemIds);
SProfile SetShowcases(Play& play, const std::vector<int>& petIds);

}  // namespace Zorvala::Backend::Profiles
