#pragma once

#include "Schema/Wire/PetFusionData.h"
#include "Schema/Wire/PromptResponse.h"
#include "Schema/Wire/Shared.h"

namespace Zorvala {

/// One mail. `Rewards` holds resource texts joined by '|'; without `ExpiredAt` it never expires.
struct SInbox {
    std::string Uid;
    std::string UserUid;
    std::string Title;
    std::string Desc;
    std::string Rewards;
    bool Claimed = false;
    bool Deleted = false;
    bool Read = false;
    std::optional<DateTime> ExpiredAt;
    DateTime CreatedAt;
    ZORVALA_JSON(Uid, UserUid, Title, Desc, Rewards, Claimed, Deleted, Read, ExpiredAt, CreatedAt);
};

/// The mails that a call touched.
struct InboxMailDeleted {
    std::vector<SInbox> Mails;
    ZORVALA_JSON(Mails);
};

/// The claimed mails and what they gave. `Rewards` is superseded by `RewardDisplays`.
struct InboxMailClaimed : InboxMailDeleted {
    std::vector<std::string> Rewards;
    std::vector<SRewardDisplay> RewardDisplays;
    ZORVALA_JSON_EXTENDS(InboxMailDeleted, Rewards, RewardDisplays);
};

/// One opened chest.
struct SChest {
    int ChestId = 0;
    std::vector<SRewardDisplay> RewardDisplays;
    ZORVALA_JSON(ChestId, RewardDisplays);
};

/// Names an event for new players.
struct SRookieEvent {
    int EventId = 0;
    ZORVALA_JSON(EventId);
};

/// The pet fused from a picture, and the generative service's answer behind it.
struct SPetFusionResult {
    std::optional<PromptResponse> Response;
    std::optional<PetFusionData> Data;
    std::optional<SRewardDisplay> Reward;
    ZORVALA_JSON(Response, Data, Reward);
};

}  // namespace Zorvala
